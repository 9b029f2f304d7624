#pragma once

#include <QByteArray>

// Which viewport a board view paints through. An OpenGL viewport pays only where graphics hardware draws:
// a renderer that rasterises on the processor is slower through Qt's OpenGL paint engine than the raster
// viewport, so there the raster one stays.
namespace BoardViewport {

// Whether an OpenGL renderer, by the name its context gives as GL_RENDERER, draws on the processor. An empty
// name tells nothing of hardware and counts as such a renderer.
bool isSoftwareRenderer(const QByteArray &renderer);

// The GL_RENDERER of an OpenGL context made on this display, asked once per process; empty where no context
// can be made current.
QByteArray openGlRenderer();

// Whether a board view opened now paints through OpenGL: the user has not closed the GPU, and a context of a
// hardware renderer can be had.
bool gpuChosen();

} // namespace BoardViewport
