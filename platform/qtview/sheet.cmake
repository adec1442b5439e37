# Painting, printing and previewing the sheet document with Qt.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)

add_library(QuorixSheetView STATIC
  ${CMAKE_CURRENT_LIST_DIR}/SheetPainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SheetPrinting.cpp)
project_target_defaults(QuorixSheetView)
target_link_libraries(QuorixSheetView PUBLIC QuorixSheet QuorixPlatform Qt6::Widgets Qt6::PrintSupport)
