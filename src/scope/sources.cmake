list(APPEND DRV_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/modetext.h
    ${CMAKE_CURRENT_LIST_DIR}/wholebankmodes.cpp
)
