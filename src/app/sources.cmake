list(APPEND DRV_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AboutFrm.h
    ${CMAKE_CURRENT_LIST_DIR}/AboutFrm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/application.h
    ${CMAKE_CURRENT_LIST_DIR}/application.cpp
    ${CMAKE_CURRENT_LIST_DIR}/launch.h
    ${CMAKE_CURRENT_LIST_DIR}/launch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/links.cpp
    ${CMAKE_CURRENT_LIST_DIR}/maker.h
    ${CMAKE_CURRENT_LIST_DIR}/MainFrm.h
    ${CMAKE_CURRENT_LIST_DIR}/MainFrm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/startoptions.h
    ${CMAKE_CURRENT_LIST_DIR}/startoptions.cpp
)
