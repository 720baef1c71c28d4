# Compares the engine's reading of a drawing (a dump in metres, written by the
# test) with ezdxf's world coordinates: python3 check_world.py <drawing.dxf> <dump>
# Prints "ok", or one line per difference.
import math
import sys

import ezdxf
from ezdxf import units
from ezdxf.math import OCS, ConstructionEllipse, Matrix44, Vec3, bulge_to_arc

TOL = 1e-9
# Largest gap between a chord of a flattened arc and the arc, per unit of radius.
FLATNESS = 1e-3

doc = ezdxf.readfile(sys.argv[1])
scale = units.conversion_factor(doc.units, units.M) if doc.units in (1, 2, 4, 5) else 1.0
problems = []


def near(a, b, plan_only=False):
    n = 2 if plan_only else 3
    return all(abs(a[i] - b[i]) <= TOL for i in range(n))


def vec(values):
    return Vec3(*(float(v) for v in values))


# The dump: one record per line, vertices under their polyline.
dump = {"point": [], "line": [], "arc": [], "polyline": [], "placed": [], "extent": []}
for fields in (line.split() for line in open(sys.argv[2])):
    if fields[0] == "vertex":
        dump["polyline"][-1]["vertices"].append((vec(fields[1:4]), float(fields[4])))
    elif fields[0] == "polyline":
        dump["polyline"].append({"closed": fields[1] == "1", "vertices": []})
    else:
        dump[fields[0]].append([float(v) for v in fields[1:]])
taken = {kind: 0 for kind in dump}


def take(kind):
    if taken[kind] >= len(dump[kind]):
        problems.append("missing %s %d" % (kind, taken[kind]))
        return None
    taken[kind] += 1
    return dump[kind][taken[kind] - 1]


class Line:
    def __init__(self, start, end):
        self.start, self.end = start * scale, end * scale

    def at(self, t):
        return self.start.lerp(self.end, t)

    def extreme_points(self):
        return [self.start, self.end]


class Arc:
    """An arc of an object plane: centre (elevation as z) and angles in object coordinates."""

    def __init__(self, extrusion, centre, radius, start, sweep):
        self.extrusion, self.ocs = Vec3(extrusion), OCS(extrusion)
        self.centre, self.radius, self.start, self.sweep = Vec3(centre), radius, start, sweep

    def at(self, t):
        a = self.start + t * self.sweep
        return self.ocs.to_wcs(self.centre + Vec3(math.cos(a), math.sin(a)) * self.radius) * scale

    def locate(self, p):
        """Fraction of the arc at world point p, or None when p is not on it."""
        q = self.ocs.from_wcs(p / scale)
        d = q - self.centre
        if abs(d.z) * scale > TOL or abs(math.hypot(d.x, d.y) - self.radius) * scale > TOL:
            return None
        along = math.atan2(d.y, d.x) - self.start
        along = (along if self.sweep > 0 else -along) % math.tau
        return along / abs(self.sweep)

    def extreme_points(self):
        # The plan's extremes of ezdxf's world ellipse for this arc.
        a, b = sorted((self.start, self.start + self.sweep))
        ellipse = ConstructionEllipse.from_arc(self.centre, self.radius, self.extrusion,
                                               math.degrees(a), math.degrees(b))
        major, minor = ellipse.major_axis, ellipse.minor_axis
        params = [ellipse.start_param, ellipse.end_param]
        for k in (0, 1):
            t = math.atan2(minor[k], major[k])
            params += [t, t + math.pi]
        span = (ellipse.end_param - ellipse.start_param) % math.tau or math.tau
        inside = [t for t in params if (t - ellipse.start_param) % math.tau <= span + 1e-12]
        return [Vec3(v) * scale for v in ellipse.vertices(inside)]


def arc_entity(e):
    start = math.radians(e.dxf.start_angle)
    sweep = (math.radians(e.dxf.end_angle) - start) % math.tau or math.tau
    return Arc(e.dxf.extrusion, e.dxf.center, e.dxf.radius, start, sweep)


def polyline_pieces(e):
    """The stretches of a 2D polyline in walking order, and its world vertices."""
    ocs = OCS(e.dxf.extrusion)
    if e.dxftype() == "LWPOLYLINE":
        elevation = e.dxf.elevation
        points = [(Vec3(x, y, elevation), b) for x, y, b in e.get_points("xyb")]
    else:
        elevation = e.dxf.elevation.z
        points = [(Vec3(v.dxf.location.x, v.dxf.location.y, elevation), v.dxf.bulge) for v in e.vertices]
    pieces = []
    count = len(points) if e.is_closed else len(points) - 1
    for i in range(count):
        (p, bulge), (q, _) = points[i], points[(i + 1) % len(points)]
        if bulge == 0:
            pieces.append(Line(ocs.to_wcs(p), ocs.to_wcs(q)))
        else:
            centre, _, _, radius = bulge_to_arc(p, q, bulge)
            start = math.atan2(p.y - centre.y, p.x - centre.x)
            pieces.append(Arc(e.dxf.extrusion, Vec3(centre.x, centre.y, elevation), radius, start,
                              4 * math.atan(bulge)))
    return pieces, [ocs.to_wcs(p) * scale for p, _ in points]


def plan_arc_middle(p, q, bulge):
    # The middle of a plan stretch of bulge b lies b / 2 chord lengths right of the chord.
    return Vec3((p.x + q.x) / 2 + bulge * (q.y - p.y) / 2, (p.y + q.y) / 2 - bulge * (q.x - p.x) / 2)


def check_plan_arc(what, record, arc):
    # The engine's arc runs counter-clockwise in the plan, ezdxf's in its own plane.
    cx, cy, _, r, a0, a1 = record
    sweep = (a1 - a0) % math.tau or math.tau
    ends = [Vec3(cx + r * math.cos(a), cy + r * math.sin(a)) for a in (a0, a0 + sweep)]
    middle = Vec3(cx + r * math.cos(a0 + sweep / 2), cy + r * math.sin(a0 + sweep / 2))
    if not (near(ends[0], arc.at(0), True) and near(ends[1], arc.at(1), True)
            or near(ends[0], arc.at(1), True) and near(ends[1], arc.at(0), True)):
        problems.append("%s: ends %s, ezdxf %s %s" % (what, ends, arc.at(0), arc.at(1)))
    if not near(middle, arc.at(0.5), True):
        problems.append("%s: middle %s, ezdxf %s" % (what, middle, arc.at(0.5)))


def check_plan_chain(what, record, pieces, vertices, closed):
    """A polyline kept with its bulges: the same vertices, and arcs through the same middles."""
    got = record["vertices"]
    if len(got) != len(vertices) or record["closed"] != closed:
        problems.append("%s: %d vertices closed %s, ezdxf %d closed %s"
                        % (what, len(got), record["closed"], len(vertices), closed))
        return
    for i, ((v, _), w) in enumerate(zip(got, vertices)):
        if not near(v, w, True):
            problems.append("%s vertex %d: %s, ezdxf %s" % (what, i, v, w))
    for i, piece in enumerate(pieces):
        (p, bulge), (q, _) = got[i], got[(i + 1) % len(got)]
        if isinstance(piece, Line) != (bulge == 0):
            problems.append("%s stretch %d: bulge %g" % (what, i, bulge))
        elif bulge != 0 and not near(plan_arc_middle(p, q, bulge), piece.at(0.5), True):
            problems.append("%s stretch %d: middle %s, ezdxf %s"
                            % (what, i, plan_arc_middle(p, q, bulge), piece.at(0.5)))


def check_flat_chain(what, record, pieces, closed):
    """A polyline of straight stretches that runs through the pieces in order."""
    got = [v for v, _ in record["vertices"]]
    if record["closed"] != closed or any(b != 0 for _, b in record["vertices"]):
        problems.append("%s: closed %s, bulges %s" % (what, record["closed"], record["vertices"]))
        return
    if not got or not near(got[0], pieces[0].at(0)):
        problems.append("%s: starts at %s, ezdxf %s" % (what, got[:1], pieces[0].at(0)))
        return
    i = 0
    for n, piece in enumerate(pieces):
        last = closed and n == len(pieces) - 1
        t = 0.0
        while True:
            i += 1
            if i == len(got) and last:
                break  # closed back to the first vertex
            if i >= len(got):
                problems.append("%s: ends inside stretch %d" % (what, n))
                return
            if not last and near(got[i], piece.at(1)):
                break
            u = piece.locate(got[i]) if isinstance(piece, Arc) else None
            if u is None or not t < u < 1:
                problems.append("%s stretch %d: vertex %s not on it after %g" % (what, n, got[i], t))
                return
            if (u - t) * abs(piece.sweep) > 2 * math.acos(1 - FLATNESS):
                problems.append("%s stretch %d: step %g too coarse" % (what, n, u - t))
            t = u
    end = len(got) if closed else len(got) - 1
    if i < end:
        problems.append("%s: %d vertices beyond the end" % (what, end - i))


def placed_lines(insert, outer):
    """The lines of the block an insert names, nested ones included, in world coordinates."""
    m = Matrix44.chain(insert.matrix44(), outer)
    for e in doc.blocks.get(insert.dxf.name):
        if e.dxftype() == "LINE":
            yield m.transform(e.dxf.start), m.transform(e.dxf.end)
        elif e.dxftype() == "INSERT":
            yield from placed_lines(e, m)


def plan_plane(e):
    z = Vec3(e.dxf.extrusion).normalize()
    return z.x == 0 and z.y == 0


extreme = []
msp = doc.modelspace()
for n, e in enumerate(msp):
    what = "%s %d" % (e.dxftype(), n)
    if e.dxftype() == "POINT":
        got, want = take("point"), e.dxf.location * scale
        extreme.append(want)
        if got and not near(vec(got), want):
            problems.append("%s: %s, ezdxf %s" % (what, got, want))
    elif e.dxftype() == "LINE":
        got, want = take("line"), Line(e.dxf.start, e.dxf.end)
        extreme += want.extreme_points()
        if got and not (near(vec(got[:3]), want.start) and near(vec(got[3:]), want.end)):
            problems.append("%s: %s, ezdxf %s %s" % (what, got, want.start, want.end))
    elif e.dxftype() == "ARC":
        arc = arc_entity(e)
        extreme += arc.extreme_points()
        if plan_plane(e):
            got = take("arc")
            if got:
                check_plan_arc(what, got, arc)
        else:
            got = take("polyline")
            if got:
                check_flat_chain(what, got, [arc], False)
    elif e.dxftype() in ("LWPOLYLINE", "POLYLINE"):
        pieces, vertices = polyline_pieces(e)
        for piece in pieces:
            extreme += piece.extreme_points()
        got = take("polyline")
        if got and plan_plane(e):
            check_plan_chain(what, got, pieces, vertices, e.is_closed)
        elif got:
            check_flat_chain(what, got, pieces, e.is_closed)
    elif e.dxftype() == "INSERT":
        for k, (start, end) in enumerate(placed_lines(e, Matrix44())):
            got, want = take("placed"), Line(start, end)
            extreme += want.extreme_points()
            if got and not (near(vec(got[:3]), want.start) and near(vec(got[3:]), want.end)):
                problems.append("%s line %d: %s, ezdxf %s %s" % (what, k, got, want.start, want.end))
    else:
        problems.append("%s: not compared" % what)

for kind in ("point", "line", "arc", "polyline", "placed"):
    if taken[kind] != len(dump[kind]):
        problems.append("%d %s more than ezdxf" % (len(dump[kind]) - taken[kind], kind))
want = [min(p.x for p in extreme), min(p.y for p in extreme), max(p.x for p in extreme), max(p.y for p in extreme)]
got = dump["extent"][0] if dump["extent"] else []
if len(got) != 4 or any(abs(a - b) > TOL for a, b in zip(got, want)):
    problems.append("extent %s, ezdxf %s" % (got, want))
print("\n".join(problems) if problems else "ok")
