#pragma once

#include <QWidget>

// The function page of the part-mirroring feature: a bar of six tool buttons over an empty area.
// The buttons carry no action; the mirroring itself belongs to the board view's context menu.
class FunArealDeviceMirroringPage : public QWidget
{
    Q_OBJECT

public:
    explicit FunArealDeviceMirroringPage(QWidget *parent = nullptr);
    ~FunArealDeviceMirroringPage() override;
};
