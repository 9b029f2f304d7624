#pragma once

#include <QColor>
#include <QFutureWatcher>
#include <QGraphicsScene>
#include <QList>
#include <QVector3D>

#include <memory>

class Model;
class QDialog;
class QGraphicsRectItem;
class QLabel;
class QPushButton;

// What the two 3D scenes share: a model drawn as the background with the fixed-function pipeline, turned by
// dragging and moved nearer or farther by the wheel, loaded on the thread pool; floating panels to choose
// a file, the drawing and the colours; and a sun item whose place on the screen gives the light's direction.
class ModelScene : public QGraphicsScene
{
    Q_OBJECT

public:
    ~ModelScene() override;

    bool wireframeEnabled() const { return m_wireframeEnabled; }
    bool normalsEnabled() const { return m_normalsEnabled; }
    QColor modelColor() const { return m_modelColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    float distance() const { return m_distance; }
    QVector3D rotation() const { return m_rotation; }
    const Model *model() const { return m_model.get(); }
    bool isLoading() const;
    const QList<QLabel *> &infoLabels() const { return m_infoLabels; }
    QPushButton *modelButton() const { return m_modelButton; }
    QGraphicsRectItem *lightItem() const { return m_lightItem; }
    const QList<QDialog *> &panels() const { return m_panels; }

public slots:
    void enableWireframe(bool enabled);
    void enableNormals(bool enabled);
    void setModelColor();
    void setBackgroundColor();
    // Asks for a file; a file picked by hand is never deleted, whatever the reader finds in it.
    void loadModel();
    // A model file of the data folder, which is deleted when damaged so that the data check fetches it again.
    void loadModel(const QString &filePath);
    void modelLoaded();

signals:
    // A load has ended and its model is shown.
    void modelShown();

protected:
    // panelsShown: the panels float over the model; else they are built hidden and the sun stays out of the
    // scene, so that only the model shows.
    ModelScene(bool panelsShown, QObject *parent);

    // Texts in the concrete scene's translation context.
    virtual QString text(const char *source) const = 0;
    void build();
    void load(const QString &filePath, bool deleteRefused);

    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    QDialog *panel(const QString &title, const QList<QWidget *> &widgets);
    void showCounts();

    const bool m_panelsShown;
    bool m_wireframeEnabled = false;
    bool m_normalsEnabled = false;
    QColor m_modelColor {153, 255, 0};
    QColor m_backgroundColor {77, 77, 77};
    std::unique_ptr<Model> m_model;
    float m_distance = 1.4f;
    QVector3D m_rotation;
    QList<QLabel *> m_infoLabels;
    QPushButton *m_modelButton = nullptr;
    QGraphicsRectItem *m_lightItem = nullptr;
    QFutureWatcher<Model *> *m_modelWatcher = nullptr;
    QList<QFutureWatcher<Model *> *> m_pendingLoads; // whose models have not been taken yet
    QList<QDialog *> m_panels;
};

// The wiring-harness page's scene: the model alone, its panels hidden.
class OpenGLScene3D : public ModelScene
{
    Q_OBJECT

public:
    explicit OpenGLScene3D(QObject *parent = nullptr);

protected:
    QString text(const char *source) const override { return tr(source); }
};

// The same scene with its panels and the sun on show, opening "model.obj" of the working folder.
class OpenGLScene : public ModelScene
{
    Q_OBJECT

public:
    explicit OpenGLScene(QObject *parent = nullptr);

protected:
    QString text(const char *source) const override { return tr(source); }
};
