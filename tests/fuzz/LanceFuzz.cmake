# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the fuzzer for a bounded number of inputs or time on a copy of the
# seed corpus; fails on any finding.
file(REMOVE_RECURSE ${TRAVAIL})
file(MAKE_DIRECTORY ${TRAVAIL}/corpus ${TRAVAIL}/trouvailles)
file(GLOB semences ${SEMENCES}/*)
file(COPY ${semences} DESTINATION ${TRAVAIL}/corpus)
execute_process(
  COMMAND ${FUZZER}
    -seed=1
    -runs=${RUNS}
    -max_total_time=${SECONDES}
    -max_len=64
    -timeout=10
    -dict=${DICTIONNAIRE}
    -artifact_prefix=${TRAVAIL}/trouvailles/
    -print_final_stats=1
    ${TRAVAIL}/corpus
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the fuzzer found a fault (exit ${rc}); the input is in ${TRAVAIL}/trouvailles")
endif()
