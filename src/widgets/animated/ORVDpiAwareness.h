#pragma once

#include "widgets/Singleton.h"

// The scale by which the instrument windows size their widgets. Nothing changes it yet; sizes are still
// multiplied by it so that a later scale takes effect everywhere.
class ORVDpiAwareness : public Singleton<ORVDpiAwareness>
{
public:
    double scale() const { return m_scale; }

private:
    friend class Singleton<ORVDpiAwareness>;
    ORVDpiAwareness() = default;

    double m_scale = 1.0;
};

// A size times the scale, each side truncated.
inline int scaled(double size)
{
    return int(size * ORVDpiAwareness::instance()->scale());
}
