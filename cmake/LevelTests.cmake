set(CELLARMOOR_MONKEY_ACTIONS 15000 CACHE STRING "How much the monkey does on each level in the tests")

# cellarmoor_level_tests(<number> <walkthrough>)
# Adds the tests level<number>.win, .continue, .monkey and .kill. One that fails leaves a script that replays it.
function(cellarmoor_level_tests number walkthrough)
    cmake_path(ABSOLUTE_PATH walkthrough)
    foreach(check win continue monkey kill)
        set(test level${number}.${check})
        add_test(NAME ${test}
            COMMAND cellarmoor-play ${walkthrough} --level ${number} --check ${check}
                    --actions ${CELLARMOOR_MONKEY_ACTIONS} --replay ${PROJECT_BINARY_DIR}/${test}.play)
        set_tests_properties(${test} PROPERTIES LABELS walkthrough)
    endforeach()
endfunction()
