# Writes a drawing whose arcs, polylines, points, lines and inserts all carry
# one extrusion direction:
# python3 make_ocs_drawing.py <out.dxf> <dxfversion> <insunits> <ex> <ey> <ez> [bin]
import sys

import ezdxf

out, version, insunits = sys.argv[1], sys.argv[2], int(sys.argv[3])
extrusion = tuple(float(v) for v in sys.argv[4:7])
binary = sys.argv[7:] == ["bin"]
doc = ezdxf.new(version)
if version != "R12":
    doc.header["$INSUNITS"] = insunits
tilt = {"extrusion": extrusion}

msp = doc.modelspace()
# Points and lines hold world coordinates whatever their extrusion.
msp.add_point((7, 8, 1), dxfattribs=tilt)
msp.add_line((1, 1, 0), (5, 2, 1), dxfattribs=tilt)
msp.add_arc((10, 20, 3), 5, 30, 250, dxfattribs=tilt)
msp.add_arc((-4, 6, 0), 2, 300, 45, dxfattribs=tilt)  # through angle 0
# x, y, bulge; closed. The stretch of bulge 0.4 bounds the drawing on the right.
outline = [(30, 0, 1.0), (34, 0, 0.4), (34, 3, -0.5), (30, 3, 0.3)]
if version == "R12":
    polyline = msp.add_polyline2d([(x, y) for x, y, _ in outline], close=True, dxfattribs=tilt)
    polyline.dxf.elevation = (0, 0, 2.5)
    for vertex, (_, _, bulge) in zip(polyline.vertices, outline):
        vertex.dxf.bulge = bulge
else:
    msp.add_lwpolyline(outline, format="xyb", close=True, dxfattribs=dict(tilt, elevation=2.5))

inner = doc.blocks.new("INNER", base_point=(1, 1, 0))
inner.add_line((1, 1, 0), (2, 3, 0))
inner.add_line((1, 1, 0), (3, 1, 1))
outer = doc.blocks.new("OUTER", base_point=(0.5, 0, 0))
outer.add_line((0.5, 0, 0), (2, 1, 0))
outer.add_blockref("INNER", (2, 1, 0.5), dxfattribs=dict(tilt, rotation=30, xscale=2, yscale=0.5, zscale=1.5))
msp.add_blockref("OUTER", (3, 4, 1), dxfattribs=dict(tilt, rotation=45, xscale=1.5, yscale=-2))
msp.add_blockref("INNER", (-6, -3, 0), dxfattribs=dict(tilt, rotation=200))
doc.saveas(out, fmt="bin" if binary else "asc")
