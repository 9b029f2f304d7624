/*
 * Draws a loaded model with the fixed-function pipeline, straight from its lists in client memory.
 * One pass goes over the objects, as lines or as lit triangles, and an optional second pass draws
 * the normals. The caller sets the matrices and the light's direction beforehand; what is enabled
 * here is disabled again at the end.
 */
#include "schematic/model3d/Model.h"

#include <QtGui/qopengl.h>

#include <cmath>

namespace {

// The n-th object (from 1) gets a colour of its own: fractions of multiples of three spread constants.
void setObjectColour(int n)
{
    const auto frac = [n](float c) {
        const float v = c * float(n);
        return v - std::floor(v);
    };
    // For n = 2 the multiples 1.236, 0.764 and 0.472 give the colour (0.236, 0.764, 0.472).
    glColor3f(frac(0.618f), frac(0.382f), frac(0.236f));
}

} // namespace

void Model::render(bool wireframe, bool normals) const
{
    glEnable(GL_DEPTH_TEST);
    glEnableClientState(GL_VERTEX_ARRAY);
    if (!wireframe) {
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        // Lets glColor3f set the material; with lighting on, the objects' colours would otherwise
        // be ignored.
        glEnable(GL_COLOR_MATERIAL);
        glShadeModel(GL_SMOOTH);
        glEnableClientState(GL_NORMAL_ARRAY);
    }
    int n = 0;
    for (const ModelObject &object : objects) {
        setObjectColour(++n);
        glVertexPointer(3, GL_FLOAT, 0, object.points.constData());
        if (wireframe) {
            glDrawElements(
                GL_LINES, GLsizei(object.edgeIndices.size()), GL_UNSIGNED_INT, object.edgeIndices.constData());
        } else {
            glNormalPointer(GL_FLOAT, 0, object.normals.constData());
            glDrawElements(GL_TRIANGLES, GLsizei(object.triangleIndices.size()), GL_UNSIGNED_INT,
                object.triangleIndices.constData());
        }
    }
    if (!wireframe) {
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisable(GL_COLOR_MATERIAL);
        glDisable(GL_LIGHT0);
        glDisable(GL_LIGHTING);
    }
    if (normals) {
        // Pairs of points: each line runs from a point to 0.02 model units along its normal.
        QList<QVector3D> lines;
        lines.reserve(pointCount() * 2);
        for (const ModelObject &object : objects) {
            for (qsizetype i = 0; i < object.points.size(); ++i)
                lines << object.points[i] << object.points[i] + 0.02f * object.normals[i];
        }
        glVertexPointer(3, GL_FLOAT, 0, lines.constData());
        glDrawArrays(GL_LINES, 0, GLsizei(lines.size()));
    }
    // Disabled only here because the normals pass draws from the vertex array too.
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_DEPTH_TEST);
}
