list(APPEND DRV_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/application.h
    ${CMAKE_CURRENT_LIST_DIR}/application.cpp
    ${CMAKE_CURRENT_LIST_DIR}/holdbank.h
    ${CMAKE_CURRENT_LIST_DIR}/holdbank.cpp
    ${CMAKE_CURRENT_LIST_DIR}/launch.h
    ${CMAKE_CURRENT_LIST_DIR}/launch.cpp
)
