#pragma once

#include <QString>
#include <QVariant>

// What saves and restores itself as one QVariant holding a QVariantMap: the capture board (one capture with its
// marks) and a pinned image.
class Serializable
{
public:
    virtual QVariant toVariant() const = 0;
    virtual void fromVariant(const QVariant &value) = 0;

protected:
    ~Serializable() = default;
};

class Serializer
{
public:
    virtual void save(Serializable *object, const QString &path) = 0;
    virtual void load(Serializable *object, const QString &path) = 0;

protected:
    ~Serializer() = default;
};

// Each of Duru's files holds exactly one QVariant written with QDataStream at the stream version of Qt 6.0, with
// nothing before or after it.
class BinarySerializer final : public Serializer
{
public:
    void save(Serializable *object, const QString &path) override;
    // A file that cannot be read, or does not hold one well-formed value, hands the object an invalid QVariant.
    void load(Serializable *object, const QString &path) override;
};

// Replaces the file whole or not at all.
bool writeVariantFile(const QString &path, const QVariant &value);
bool writeWholeFile(const QString &path, const QByteArray &bytes);
// An invalid QVariant when the file does not open (opened says which) or holds no well-formed value. Every count
// in the file is checked against the bytes that follow it before anything is read for it.
QVariant readVariantFile(const QString &path, bool *opened = nullptr);
QVariant variantFromBytes(const QByteArray &bytes);
QByteArray variantToBytes(const QVariant &value);
