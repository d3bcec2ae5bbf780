list(APPEND DRV_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/foldercaption.h
    ${CMAKE_CURRENT_LIST_DIR}/foldercaption.cpp
    ${CMAKE_CURRENT_LIST_DIR}/folderlabel.h
    ${CMAKE_CURRENT_LIST_DIR}/folderlabel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ImportPicFrm.h
    ${CMAKE_CURRENT_LIST_DIR}/ImportPicFrm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pictureimport.h
    ${CMAKE_CURRENT_LIST_DIR}/pictureimport.cpp
)
