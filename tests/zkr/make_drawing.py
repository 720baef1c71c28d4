# Writes the test drawing: python3 make_drawing.py <out.dxf> <dxfversion> <insunits>
import math
import sys

import ezdxf

out, version, insunits = sys.argv[1], sys.argv[2], int(sys.argv[3])
doc = ezdxf.new(version)
if version != "R12":
    doc.header["$INSUNITS"] = insunits
doc.layers.new("WALLS")
doc.layers.new("FURNITURE")
doc.layers.new("ÁREA")
off = doc.layers.new("HIDDEN")
off.off()
frozen = doc.layers.new("FROZEN")
frozen.freeze()
mirrored = doc.layers.new("MIRRORED")
mirrored.off()

msp = doc.modelspace()
msp.add_line((100, 200), (300, 200), dxfattribs={"layer": "WALLS"})
msp.add_line((0, 0), (0, 50), dxfattribs={"layer": "HIDDEN"})
msp.add_arc((10, 20), 5, 0, 90, dxfattribs={"layer": "WALLS"})
msp.add_point((7, 8), dxfattribs={"layer": "FURNITURE"})
if version == "R12":
    polyline = msp.add_polyline2d([(0, 0), (2, 0), (2, 2)], close=True, dxfattribs={"layer": "WALLS"})
    for vertex, bulge in zip(polyline.vertices, (1.0, 0.0, -0.5)):
        vertex.dxf.bulge = bulge
else:
    msp.add_lwpolyline([(0, 0, 1.0), (2, 0, 0), (2, 2, -0.5)], format="xyb", close=True,
                       dxfattribs={"layer": "WALLS"})

inner = doc.blocks.new("INNER")
inner.add_line((0, 0), (0, 1), dxfattribs={"layer": "0"})
block = doc.blocks.new("CHAIR", base_point=(1, 0))
block.add_line((1, 0), (2, 0), dxfattribs={"layer": "FURNITURE"})
block.add_blockref("INNER", (2, 0))
msp.add_blockref("CHAIR", (10, 10), dxfattribs={"layer": "FURNITURE", "xscale": 2, "yscale": 3,
                                                 "rotation": 90})
# Entities seen from below (extrusion 0, 0, -1): x is mirrored in the drawing.
below = {"layer": "MIRRORED", "extrusion": (0, 0, -1)}
msp.add_arc((10, 20), 5, 0, 90, dxfattribs=below)
if version == "R12":
    polyline = msp.add_polyline2d([(0, 0), (2, 0)], dxfattribs=below)
    polyline.vertices[0].dxf.bulge = 1.0
else:
    msp.add_lwpolyline([(0, 0, 1.0), (2, 0, 0)], format="xyb", dxfattribs=below)
msp.add_blockref("INNER", (3, 4), dxfattribs=dict(below, rotation=30))
doc.saveas(out)
