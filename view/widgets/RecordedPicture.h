#pragma once
// A picture as the shapes Qt's SVG renderer draws for it, each with its transformation, fill and
// stroke: recorded from the SVG source at build time (tools/pictures/record_picture) and compiled
// into the program as constant tables, so drawing it reads, parses and checks nothing.

#include <QtGlobal>

class QPainter;

// How a shape was drawn, and so how it is drawn again: each with its own call, because Qt's raster
// engine draws a rectangle, a line or a polygon with other steps than the same outline as a path.
enum class ShapeKind : quint8 {
    Path,           // elements as QPainterPath's
    Rects,          // two points each: top-left, width and height
    Lines,          // two points each
    Ellipse,        // its bounding rectangle as a rectangle above
    OddEvenPolygon, // the corners
    WindingPolygon, // the corners
    ConvexPolygon,  // the corners
    Polyline,       // the corners, not closed
};

struct RecordedShape {
    double transform[6]; // m11 m12 m21 m22 dx dy, from the picture's units
    quint32 fill;        // ARGB; 0: not filled
    quint32 stroke;      // ARGB; 0: not stroked
    double strokeWidth;  // in the shape's units
    double miterLimit;   // in stroke widths
    quint16 cap;         // Qt::PenCapStyle
    quint16 join;        // Qt::PenJoinStyle
    ShapeKind kind;
    quint8 windingFill; // a path's: 1 Qt::WindingFill, 0 Qt::OddEvenFill
    quint32 first;      // its first point
    quint32 count;      // and how many
};

struct RecordedPicture {
    int width; // the size it is designed for, in its units
    int height;
    const RecordedShape* shapes;
    int shapeCount;
    const quint8* elements; // for a path's points, the QPainterPath::ElementType of each
    const double* points;   // x, y of each point
};

// Draws the picture in its own units (0, 0 to width, height) with the painter's transformation.
void PlayPicture(QPainter& painter, const RecordedPicture& picture);

// Every recorded picture, by the name the program asks for it (":/tirafon/<name>"); the table is
// made by view/CMakeLists.txt.
struct RecordedPictureName {
    const char* name;
    const RecordedPicture* picture;
};
extern const RecordedPictureName RecordedPictures[];
extern const int RecordedPictureCount;
