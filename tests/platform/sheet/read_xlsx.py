# Prints what an independent reader (openpyxl) finds in a workbook, one tab-separated line per item:
#   sheet <name> | width <column letter> <width> |
#   cell <coordinate> <type> <bold> <size> <underline> <borders LRTB> <value> <number format>
import sys

import openpyxl

workbook = openpyxl.load_workbook(sys.argv[1])
for sheet in workbook.worksheets:
    print("sheet\t" + sheet.title)
    for letter, dimension in sorted(sheet.column_dimensions.items()):
        print(f"width\t{letter}\t{dimension.width}")
    for row in sheet.iter_rows():
        for cell in row:
            border = cell.border
            sides = "".join(
                side[0].upper() if getattr(border, side).style else "-"
                for side in ("left", "right", "top", "bottom"))
            if cell.value is None and sides == "----":
                continue
            value = "" if cell.value is None else str(cell.value)
            print("\t".join(["cell", cell.coordinate, cell.data_type, str(bool(cell.font.b)),
                             str(cell.font.sz), cell.font.u or "", sides, value, cell.number_format]))
