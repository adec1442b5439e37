# Painting, printing and previewing the sheet document with Qt.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)

add_library(QuorixSheetView STATIC
  ${CMAKE_CURRENT_LIST_DIR}/SheetPainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SheetPrinting.cpp)
project_target_defaults(QuorixSheetView)
target_link_libraries(QuorixSheetView PUBLIC QuorixSheet QuorixPlatform Qt6::Widgets Qt6::PrintSupport
  PRIVATE QuorixFiles)

# Printing and the print preview behind the Printing interface, loaded at the first print, printer
# dialog or preview (libQuorixPrinting.so).
add_library(QuorixPrinting MODULE ${CMAKE_CURRENT_LIST_DIR}/PrintingModule.cpp)
project_target_defaults(QuorixPrinting)
target_link_libraries(QuorixPrinting PRIVATE QuorixSheetView QuorixQtView Qt6::PrintSupport)
