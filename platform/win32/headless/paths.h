#pragma once
// The path forms of the drawing calls. While a context builds a path, each drawing call hands its
// figure here instead of drawing it: points are taken to device units through the mapping of the
// moment and rounded, and curves stay curves until the path is flattened or used.

#include "dc.h"

namespace headless {

/// Whether drawing calls on the context go into its path.
inline bool buildingPath(const Dc& dc) { return dc.state.path.phase == PathState::Phase::Building; }

/// The current position moved to a logical point: the next line starts a figure there.
void pathMoved(Dc& dc, POINT to);
/// Closes the figure being built.
void pathClose(Dc& dc);
/// A line from the current position, which then moves to `to`.
void pathLineTo(Dc& dc, POINT to);
/// A figure of its own: the first point starts it and the others follow as `kind` (PT_LINETO or
/// PT_BEZIERTO); `closed` closes it.
void pathFigure(Dc& dc, const POINT* points, int count, BYTE kind, bool closed);
/// Points that continue the figure from the current position, which moves to the last of them.
void pathFrom(Dc& dc, const POINT* points, int count, BYTE kind);

/// How an arc joins the path: alone, from the current position (ArcTo), closed by its chord,
/// closed through the centre (a pie), or all the way round (an ellipse).
enum class PathArc { Open, FromPosition, Chord, Pie, Whole };
/// An arc of the ellipse in a logical box, from the radial through `start` to the one through
/// `end`, in the context's arc direction.
void pathArc(Dc& dc, int left, int top, int right, int bottom, DPoint start, DPoint end, PathArc kind);
/// The arc of AngleArc, from a line from the current position; angles in degrees.
void pathAngleArc(Dc& dc, int x, int y, double radius, double start, double sweep);
void pathRectangle(Dc& dc, int left, int top, int right, int bottom);
void pathRoundRect(Dc& dc, int left, int top, int right, int bottom, int width, int height);
/// The outline of a glyph, as curves and lines in device units already placed.
void pathDevicePoints(Dc& dc, const std::vector<DPoint>& points, const std::vector<BYTE>& kinds);

}  // namespace headless
