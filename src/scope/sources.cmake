list(APPEND DRV_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CTLXFrm.h
    ${CMAKE_CURRENT_LIST_DIR}/CTLXFrm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modetext.h
    ${CMAKE_CURRENT_LIST_DIR}/scopedialog.h
    ${CMAKE_CURRENT_LIST_DIR}/scopedialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scopehandlers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scopestatements.h
    ${CMAKE_CURRENT_LIST_DIR}/scopestatements.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wholebankmodes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ZJLXFrm.h
    ${CMAKE_CURRENT_LIST_DIR}/ZJLXFrm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ZXLXFrm.h
    ${CMAKE_CURRENT_LIST_DIR}/ZXLXFrm.cpp
)
