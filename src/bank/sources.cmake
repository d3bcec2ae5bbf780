list(APPEND DRV_BASE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/bank.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bank.h
    ${CMAKE_CURRENT_LIST_DIR}/bankerror.h
    ${CMAKE_CURRENT_LIST_DIR}/codepage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/codepage.h
    ${CMAKE_CURRENT_LIST_DIR}/recordstore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recordstore.h
    ${CMAKE_CURRENT_LIST_DIR}/recordtables.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recordtables.h
    ${CMAKE_CURRENT_LIST_DIR}/resulttable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/resulttable.h
    ${CMAKE_CURRENT_LIST_DIR}/schema.h
    ${CMAKE_CURRENT_LIST_DIR}/statements.cpp
    ${CMAKE_CURRENT_LIST_DIR}/statements.h
    ${CMAKE_CURRENT_LIST_DIR}/workbudget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/workbudget.h
)
