# Writes a plan drawing to trace: python3 make_plan_drawing.py <out.dxf> <insunits>
# Layer WALLS: a 10 x 8 outline of lines and a polyline with a bulge, and an arc;
# layer FURNITURE: a line and a desk block inserted twice.
import sys

import ezdxf

out, insunits = sys.argv[1], int(sys.argv[2])
doc = ezdxf.new("R2010")
doc.header["$INSUNITS"] = insunits
doc.layers.new("WALLS")
doc.layers.new("FURNITURE")

msp = doc.modelspace()
walls = {"layer": "WALLS"}
msp.add_line((0, 0), (10, 0), dxfattribs=walls)
msp.add_line((10, 0), (10, 8), dxfattribs=walls)
msp.add_lwpolyline([(10, 8, 0.4), (0, 8, 0), (0, 0, 0)], format="xyb", dxfattribs=walls)
msp.add_arc((5, 4), 1.5, 0, 180, dxfattribs=walls)

furniture = {"layer": "FURNITURE"}
msp.add_line((1, 6), (3, 6), dxfattribs=furniture)
desk = doc.blocks.new("DESK")
for start, end in (((0, 0), (1.2, 0)), ((1.2, 0), (1.2, 0.6)), ((1.2, 0.6), (0, 0.6)), ((0, 0.6), (0, 0))):
    desk.add_line(start, end, dxfattribs={"layer": "FURNITURE"})
msp.add_blockref("DESK", (2, 1), dxfattribs=furniture)
msp.add_blockref("DESK", (6, 1), dxfattribs=furniture)
doc.saveas(out)
