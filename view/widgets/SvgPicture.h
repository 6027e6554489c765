#pragma once
// A picture drawn from a vector resource at the screen's real resolution, so it stays sharp at
// any scale factor.

#include <QIcon>
#include <QSvgRenderer>
#include <QWidget>

#include <memory>

class SvgPicture : public QWidget {
    Q_OBJECT
public:
    SvgPicture(const QString& resource, QWidget* parent = nullptr);

    QString Resource() const { return resource_; }
    bool IsValid() const { return Renderer().isValid(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Read when first needed: most pictures sit on pages that are not shown at start-up.
    QSvgRenderer& Renderer() const;

    QString resource_;
    mutable std::unique_ptr<QSvgRenderer> renderer_;
};

// An icon drawn once from a vector resource at `size` (logical pixels) for the screen's resolution,
// shared by every button that shows it. Drawn here rather than by Qt's SVG icon engine, which would
// be loaded as a plug-in and would parse the file again for every size and state.
QIcon SvgIcon(const QString& resource, QSize size);
