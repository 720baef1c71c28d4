# Prints what an exported file holds, after a strict read and an audit:
# python3 check_export.py <file.dxf>
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("version", doc.dxfversion)
print("errors", len(auditor.errors))
for block in doc.blocks:
    if not block.name.startswith("*"):
        print("block", block.name, len(block))
for layer in doc.layers:
    if layer.dxf.name != "Defpoints":  # added by the reader itself
        print("layer", layer.dxf.name)
for e in doc.modelspace():
    if e.dxftype() == "INSERT":
        p = e.dxf.insert
        print("insert %s %s %.6f %.6f %.6f" % (e.dxf.name, e.dxf.layer, p.x, p.y, p.z))
    else:
        print("entity", e.dxftype())
