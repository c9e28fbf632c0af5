#pragma once
// UtilTql: the side button bar as a window control. The item table, properties, styles and the
// layout in twips are UtilTqlModelo's (controls/UtilTqlModelo.h); this control paints what the
// layout gives (15 twips a pixel), in the stacking order face, icon, caption, badge, accent bar,
// draws the PNG icons through QImage with smooth scaling (each file's size and each scaled size
// read once and kept for the life of the control), and turns the mouse into presses and hover.
//
// Hosts connect to click (the pressed item's tag in upper case) and CheckClick (the caption of
// a check item and its new state, raised just before click). The window look of the program
// finds bars by their class name and sets Theme, then calls ApplyColorStyle (both reachable
// through Qt's meta-object system).
#include <QHash>
#include <QImage>
#include <QWidget>

#include "controls/UtilTqlModelo.h"

namespace controls {

class UtilTql : public QWidget, public UtilTqlModelo {
  Q_OBJECT
  Q_PROPERTY(int Theme READ Theme WRITE SetTheme)
  Q_PROPERTY(int Estilo READ Estilo WRITE SetEstilo)

 public:
  // A new instance placed in a window: the start values, the user's style, the standard catalogue.
  explicit UtilTql(QWidget* parent = nullptr);
  // An instance loaded with its window: its stored properties are read instead.
  UtilTql(const PropertyBag& propiedades, QWidget* parent);
  ~UtilTql() override;

  Q_INVOKABLE void ApplyColorStyle(int nStyle) { UtilTqlModelo::ApplyColorStyle(nStyle); }

  // The item under a point of the control (pixels), -1 for none.
  int ItemEn(const QPoint& punto) const;
  // The rectangle of a twips rectangle in pixels.
  static QRect Pixeles(const QRectF& twips);

 signals:
  void click(const QString& BTag);
  void CheckClick(const QString& BTag, bool Checked);

 protected:
  void AlClick(const QString& BTag) override;
  void AlCheckClick(const QString& BTag, bool Checked) override;
  void Redibujar() override;
  void LeerTamano() override;
  void RedibujarItem(int i) override;
  double AnchoTexto(const QString& texto, double puntos) const override;
  double AltoTexto(double puntos) const override;
  bool TamanoImagen(const QString& ruta, int& ancho, int& alto) const override;

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void Preparar();
  QFont Fuente(double puntos, bool negrita = false) const;
  const QImage* Escalada(const QString& ruta, int ancho, int alto) const;

  bool mostrada_ = false;
  mutable QHash<QString, QSize> tamanos_;
  mutable QHash<QString, QImage> escaladas_;
  // The caption fonts made so far, by face, size and weight: the face that stands in for a
  // missing one is the font database's, which the program reads once.
  mutable QHash<QString, QFont> fuentes_;
};

}  // namespace controls
