#pragma once

#include <QHashFunctions>
#include <QMetaType>
#include <QtGlobal>

#include <array>

// The key of a board layer: eleven int32 values. Two keys name the same layer when all fields but
// the z order are equal.
struct OutLayerData
{
    qint32 zOrder = 0; // z of a combination the style table does not place
    qint32 group = 0; // object family: 1 pads, 2 oval pads, 3 ring slots, 4 vias, 6 track segments,
                      // 7 silkscreen and pin-1 marks, 8 track lines, 9 copper areas, 11 texts
    qint32 subGroup = 0;
    qint32 kind = 0; // also the layer's colour number
    qint32 number = 0; // vias and via names: the board layer they belong to
    qint32 penWidth = -1; // track layers: the track width
    qint32 extraKey1 = -1;
    qint32 darkCopper = -1; // 1: copper drawn in the dark colour
    qint32 net = -1; // track and copper layers: the net they draw
    qint32 minZoom = 0; // base of the layer's minimum zoom level
    qint32 zOffset = 0; // added to the z of copper layers

    std::array<qint32, 10> identity() const
    {
        return {group, subGroup, kind, number, penWidth, extraKey1, darkCopper, net, minZoom, zOffset};
    }
    bool sameLayer(const OutLayerData &other) const { return identity() == other.identity(); }
    friend bool operator==(const OutLayerData &a, const OutLayerData &b) { return a.sameLayer(b); }
};

inline size_t qHash(const OutLayerData &key, size_t seed = 0)
{
    const auto fields = key.identity();
    return qHashRange(fields.begin(), fields.end(), seed);
}

// A key with the given group, sub-group and kind and the other fields as the readers default them.
inline OutLayerData layerKey(qint32 group, qint32 subGroup, qint32 kind)
{
    OutLayerData key;
    key.group = group;
    key.subGroup = subGroup;
    key.kind = kind;
    return key;
}

Q_DECLARE_METATYPE(OutLayerData)
