// Writes a project file from a readable description:
//   sampleproject <description.txt> <project.pro>
// The description (UTF-8) holds a [project] block of properties, then per room a
// [room] block with its settings and elements, each followed by the [model]
// blocks of its luminaire models (catalogue keys). Lengths in metres, angles in
// degrees, colours as R G B.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <QString>

#include "model/project.h"
#include "model/project_file.h"
#include "model/room.h"
#include "platform/cstring.h"

namespace {

// Ends the program with status 1 on the first error. Being noreturn, it lets callers use a value
// straight after the check that guards it. main saves the project as its last step, so a
// description that fails here never reaches SaveProjectFile.
[[noreturn]] void Fail(const std::string& what)
{
    std::cerr << "sampleproject: " << what << "\n";
    std::exit(1);
}

CString To1252(const std::string& utf8)
{
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    CString bytes = CString::FromUnicode(text);
    // Converting back and comparing catches characters the code page lacks, such as a Polish l
    // with stroke, which would otherwise be altered in the project unnoticed.
    if (bytes.ToUnicode() != text) Fail("not a Windows-1252 text: " + utf8);
    return bytes;
}

std::string Trim(const std::string& s)
{
    // The carriage return counts as blank because main reads in binary mode, where CR LF lines
    // keep their CR. A string of blanks alone gives an empty string.
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The numbers of a value; exactly count of them unless count is -1.
std::vector<double> Numbers(const std::string& key, const std::string& value, int count)
{
    std::vector<double> v;
    std::istringstream in(value);
    std::string word;
    while (in >> word) {
        char* end = nullptr;
        double d = std::strtod(word.c_str(), &end);
        // strtod stops at the first character it cannot use, so "2.5m" leaves end at the "m" and
        // is refused, while "2.5" leaves it at the terminator.
        if (*end) Fail(key + ": not a number: " + word);
        v.push_back(d);
    }
    // An empty value passes the loop with no numbers, so this check is what lets callers index the
    // result without looking at its size.
    if (count >= 0 && int(v.size()) != count) Fail(key + ": expected " + std::to_string(count) + " numbers");
    return v;
}

void SetColours(CRoom& room, const int walls[3], const int floor[3], const int ceiling[3])
{
    // The outline must already be closed: it holds four values per vertex, and the repeated first
    // vertex is no wall. A four-sided room has 20 values, so w is 20 / 4 - 1 = 4, and
    // m_wallColours gets 4 + 3 = 7 triples.
    int w = int(room.m_outline.size() / 4) - 1;
    room.m_wallColours.clear();
    for (int i = 0; i < w; ++i) room.m_wallColours.insert(room.m_wallColours.end(), walls, walls + 3);
    for (const int* c : {floor, ceiling, floor}) room.m_wallColours.insert(room.m_wallColours.end(), c, c + 3);
}

// Builds the project and its rooms from lines fed in file order. Section opens a block and Line
// passes each key to the parser of that block. Finish has to be called once after the last line,
// because a room is otherwise closed only when the next one begins.
class Reader {
public:
    void Line(const std::string& key, const std::string& value);
    void Section(const std::string& name);
    void Finish();

    CProject project;
    std::vector<CRoom> rooms;

private:
    CRoom& Room()
    {
        if (rooms.empty()) Fail("an element before the first [room]");
        return rooms.back();
    }
    void RoomLine(const std::string& key, const std::string& value);
    // The outline stored closed, and the colours of its walls, floor and ceiling.
    void Close(CRoom& r);
    void ModelLine(const std::string& key, const std::string& value);

    std::string m_section;
    // These are not reset between rooms: a room without colour lines takes the colours in force
    // for the room before it.
    int m_walls[3] = {200, 200, 200}, m_floor[3] = {150, 150, 150}, m_ceiling[3] = {240, 240, 240};
};

void Reader::Section(const std::string& name)
{
    if (name == "room") {
        // The previous room is closed before the new one is added, while it is still the last and
        // the colour members still hold its values.
        if (!rooms.empty()) Close(rooms.back());
        rooms.emplace_back();
        // Vertices and models start from none, since luminaire lines number the models from 1 in
        // the order of their blocks.
        rooms.back().m_outline.clear();
        rooms.back().m_models.clear();
    } else if (name == "model") {
        Room().m_models.emplace_back();
        Room().m_models.back().fluxPercentage = 100;
    } else if (name != "project") {
        Fail("unknown block [" + name + "]");
    }
    // Keys are read as model keys from a [model] line until the next block, so a room's settings
    // and elements have to precede its first [model].
    m_section = name;
}

void Reader::Line(const std::string& key, const std::string& value)
{
    if (m_section == "project") {
        // The numbers are the indices handed to CProject::Property, so they must stay in step with
        // it.
        static const std::map<std::string, int> properties = {
            {"name", 0},     {"description", 1}, {"date", 2},  {"client", 3}, {"designer", 4},
            {"company", 5},  {"address", 6},     {"phone", 7}, {"email", 8},
        };
        auto p = properties.find(key);
        if (p == properties.end()) Fail("unknown property " + key);
        *project.Property(p->second) = To1252(value);
    } else if (m_section == "room") {
        RoomLine(key, value);
    } else if (m_section == "model") {
        ModelLine(key, value);
    } else {
        Fail("a line outside any block: " + key);
    }
}

void Reader::RoomLine(const std::string& key, const std::string& value)
{
    CRoom& r = Room();
    auto one = [&] { return Numbers(key, value, 1)[0]; };
    // Colour parts are cut to whole numbers, so 200.9 becomes 200. They go to the reader's
    // members, not to the room, until Close applies them.
    auto colour = [&](int* c) {
        std::vector<double> v = Numbers(key, value, 3);
        for (int i = 0; i < 3; ++i) c[i] = int(v[size_t(i)]);
    };
    if (key == "name") r.m_name = To1252(value);
    else if (key == "description") r.m_description = To1252(value);
    else if (key == "height") r.m_height = one();
    else if (key == "workplane") r.m_workPlane = one();
    else if (key == "maintenance") r.m_maintenance = one();
    else if (key == "grid") r.m_gridPoints = int(one());
    else if (key == "routepoints") r.m_routePoints = int(one());
    else if (key == "target") r.m_targetRoom = one();
    else if (key == "wallcolour") colour(m_walls);
    else if (key == "floorcolour") colour(m_floor);
    else if (key == "ceilingcolour") colour(m_ceiling);
    else if (key == "vertex") {
        // x y, or x y cx cy tx ty for the arc wall that ends here (centre, through-point).
        std::vector<double> v = Numbers(key, value, -1);
        if (v.size() != 2 && v.size() != 6) Fail("vertex: x y [cx cy tx ty]");
        // Each vertex takes four values: x, y, an arc flag and the room height as known at this
        // moment, so the height line must come before the vertices. With height 3, "4 0" is stored
        // as 4, 0, 0, 3.
        r.m_outline.insert(r.m_outline.end(), {v[0], v[1], v.size() == 6 ? 1.0 : 0.0, r.m_height});
        // Only arc vertices add an entry here, so the first flagged vertex belongs to the first
        // four values, the second to the next four, and so on.
        if (v.size() == 6) r.m_arcs.insert(r.m_arcs.end(), {v[2], v[3], v[4], v[5]});
    } else if (key == "door") {
        std::vector<double> v = Numbers(key, value, 8);  // hinge, leaf end, opening end, width, height
        RoomDoor d;
        d.hinge = Point3D(v[0], v[1], 0);
        d.swingA = Point3D(v[2], v[3], 0);
        d.swingB = Point3D(v[4], v[5], 0);
        d.width = v[6];
        d.height = v[7];
        r.m_doors.push_back(d);
    } else if (key == "panel") {
        std::vector<double> v = Numbers(key, value, 8);  // A, B, height, colour
        RoomPanel p;
        p.corner[0] = Point3D(v[0], v[1], 0);
        // The height becomes the z of the second corner, while the first stays at z 0.
        p.corner[1] = Point3D(v[2], v[3], v[4]);
        p.colour = RGB(int(v[5]), int(v[6]), int(v[7]));
        r.m_panels.push_back(p);
    } else if (key == "object") {
        // catalogue line, x y z of its centre, angle, sizes x y z
        std::vector<double> v = Numbers(key, value, 8);
        RoomObject o;
        o.catalogueIndex = int(v[0]);
        o.position = Point3D(v[1], v[2], v[3]);
        o.angle = v[4];
        o.size = Point3D(v[5], v[6], v[7]);
        r.m_objects.push_back(o);
    } else if (key == "luminaire") {
        // model (1-based), x y z, angles x y z, rotation order
        std::vector<double> v = Numbers(key, value, 8);
        LuminairePlacement p;
        // The number cannot be checked yet, because the [model] blocks come after the luminaire
        // lines; Finish does it.
        p.modelNumber = int(v[0]);
        p.position = Point3D(v[1], v[2], v[3]);
        p.angles = Point3D(v[4], v[5], v[6]);
        p.rotationOrder = int(v[7]);
        r.m_placements.push_back(p);
    } else if (key == "route") {
        // name | required lux | x y x y ...
        std::istringstream in(value);
        // The third part takes the rest of the line. If a bar is missing, a later part stays empty
        // and its number check ends the program.
        std::string name, target, points;
        std::getline(in, name, '|');
        std::getline(in, target, '|');
        std::getline(in, points);
        EvacuationRoute route;
        route.name = To1252(Trim(name));
        route.requiredIlluminance = Numbers(key, target, 1)[0];
        std::vector<double> v = Numbers(key, points, -1);
        // Points come in pairs: "0 0 4 0 4 3" gives three vertices at z 0 and a pointCount of 3,
        // while five numbers are refused.
        if (v.size() < 4 || v.size() % 2) Fail("route: at least two points x y");
        for (size_t i = 0; i < v.size(); i += 2) route.vertices.emplace_back(v[i], v[i + 1], 0);
        route.pointCount = int(route.vertices.size());
        r.m_routes.push_back(route);
    } else if (key == "point") {
        // name | required lux | x y z nx ny nz
        std::istringstream in(value);
        std::string name, target, rest;
        std::getline(in, name, '|');
        std::getline(in, target, '|');
        std::getline(in, rest);
        std::vector<double> v = Numbers(key, rest, 6);
        ControlPoint cp;
        cp.name = To1252(Trim(name));
        cp.requiredIlluminance = Numbers(key, target, 1)[0];
        cp.position = Point3D(v[0], v[1], v[2]);
        cp.normal = Point3D(v[3], v[4], v[5]);
        r.m_controlPoints.push_back(cp);
    } else {
        Fail("unknown room line " + key);
    }
}

void Reader::ModelLine(const std::string& key, const std::string& value)
{
    // A model exists here, because m_section becomes "model" only after Section has added one.
    LuminaireModel& m = Room().m_models.back();
    // The tables hold pointers into the current model, so they are rebuilt on each call. Made
    // static like the property table, they would keep writing to the first model.
    const std::map<std::string, CString*> texts = {
        {"MODELO", &m.MODELO}, {"FAMILIA", &m.FAMILIA}, {"POLAR", &m.POLAR},           {"FOTO", &m.FOTO},
        {"DESCRIPCION", &m.DESCRIPCION}, {"AUTONOMIA", &m.AUTONOMIA}, {"LAMPARAEM", &m.LAMPARAEM},
    };
    const std::map<std::string, double*> reals = {{"FLUJO", &m.FLUJO}, {"PRECIO", &m.PRECIO}, {"POTENCIA", &m.POTENCIA}};
    const std::map<std::string, int*> ints = {{"DIMX", &m.DIMX}, {"DIMY", &m.DIMY}, {"DIMZ", &m.DIMZ}};
    if (auto t = texts.find(key); t != texts.end()) *t->second = To1252(value);
    else if (auto d = reals.find(key); d != reals.end()) *d->second = Numbers(key, value, 1)[0];
    else if (auto i = ints.find(key); i != ints.end()) *i->second = int(Numbers(key, value, 1)[0]);
    else Fail("unknown model key " + key);
}

void Reader::Close(CRoom& r)
{
    // Twelve values are three vertices of four values, counted before the closing vertex is added.
    if (r.m_outline.size() < 12) Fail("a room needs at least three vertices");
    // The braces copy the four values before the insertion starts, so growing the vector cannot
    // invalidate them. The closing vertex also repeats the first one's arc flag and height.
    r.m_outline.insert(r.m_outline.end(), {r.m_outline[0], r.m_outline[1], r.m_outline[2], r.m_outline[3]});
    SetColours(r, m_walls, m_floor, m_ceiling);
}

void Reader::Finish()
{
    if (rooms.empty()) Fail("no [room]");
    // Section has closed the earlier rooms, so only the last is still open. Closing a room twice
    // would add a second closing vertex and with it one wall too many.
    Close(rooms.back());
    for (CRoom& r : rooms) {
        // By now the models of every room are known. With two models, the numbers 1 and 2 pass and
        // 0 or 3 end the program, before the luminaires are counted per model.
        for (const LuminairePlacement& p : r.m_placements)
            if (p.modelNumber < 1 || p.modelNumber > int(r.m_models.size())) Fail("luminaire of an unknown model");
        r.CountLuminairesPerModel();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) Fail("usage: sampleproject <description.txt> <project.pro>");
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) Fail(std::string("cannot read ") + argv[1]);
    Reader reader;
    std::string line;
    while (std::getline(in, line)) {
        line = Trim(line);
        // A "#" starts a comment only at the beginning of a line; later in a line it belongs to
        // the value.
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            reader.Section(line.substr(1, line.size() - 2));
            continue;
        }
        // The first "=" divides the line, so a value may contain further ones.
        size_t eq = line.find('=');
        if (eq == std::string::npos) Fail("not a key = value line: " + line);
        reader.Line(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
    }
    reader.Finish();
    if (SaveProjectFile(argv[2], reader.project, reader.rooms) != 0) Fail(std::string("cannot write ") + argv[2]);
    return 0;
}
