#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QObject;

// Which viewport a board view paints through. An OpenGL viewport pays only where graphics hardware draws:
// a renderer that rasterises on the processor is slower through Qt's OpenGL paint engine than the raster
// viewport, so there the raster one stays.
//
// The renderer is learnt from a short-lived program beside this one ("KLV Renderer"), once for each set-up of the
// display and its drivers, and kept in the settings: a driver loaded here to ask it would stay loaded, with its
// memory, for as long as the program runs, and making its first context takes a noticeable time.
namespace BoardViewport {

// Whether an OpenGL renderer, by the name its context gives as GL_RENDERER, draws on the processor. An empty
// name tells nothing of hardware and counts as such a renderer.
bool isSoftwareRenderer(const QByteArray &renderer);

// What decides the renderer a context gets on this display: the platform and display, the environment that the
// OpenGL libraries and Qt read, the graphics devices with their kernel drivers, and the installed libraries.
QString driverStamp();

// The renderer learnt in this process or kept in the settings for this driver stamp; none until it is learnt.
std::optional<QByteArray> knownRenderer();

// Learns the renderer where it is not known, without waiting, and calls back on the context's thread once it is
// known (at once where it is). A program that cannot be started or fails counts as no OpenGL.
void learnRenderer(QObject *context, std::function<void()> known);

// The GL_RENDERER of an OpenGL context made on this display; empty where no context can be made current. Waits
// for the renderer to be learnt where it is not known.
QByteArray openGlRenderer();

// Whether a board view opened now paints through OpenGL: the user has not closed the GPU, and a context of a
// hardware renderer can be had. False while the renderer is not known.
bool gpuChosen();

// Forgets the renderer learnt in this process, so that the next question reads the settings or learns it again.
void forgetRenderer();

} // namespace BoardViewport
