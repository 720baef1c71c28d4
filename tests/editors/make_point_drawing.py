# Writes luminaire positions as points: python3 make_point_drawing.py <out.dxf>
# Drawing units are feet ($INSUNITS 2). Layer LUMINAIRES holds three points, layer
# NOTES one point and a line.
import sys

import ezdxf

doc = ezdxf.new("R2010")
doc.header["$INSUNITS"] = 2
doc.layers.new("LUMINAIRES")
doc.layers.new("NOTES")
msp = doc.modelspace()
for x, y in ((10, 5), (20, 5), (20, 15)):
    msp.add_point((x, y, 7), dxfattribs={"layer": "LUMINAIRES"})
msp.add_point((3, 3), dxfattribs={"layer": "NOTES"})
msp.add_line((0, 0), (30, 0), dxfattribs={"layer": "NOTES"})
doc.saveas(sys.argv[1])
