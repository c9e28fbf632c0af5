#pragma once
// The status bar of the sales and article windows: panels addressed by position (from 1) or by
// key, each with a text, a tooltip and a width in twips (15 twips a pixel); a date panel shows
// the current date by itself. A text wider than its panel shows cut with "…", the whole text in
// the panel's tooltip. ActualizaBarraEstado fills it.
#include <QLabel>
#include <QString>
#include <QWidget>

class QMouseEvent;
namespace ui {
class EtiquetaRecortada;
}
#include <vector>

namespace session {

class BarraEstado : public QWidget {
  Q_OBJECT

 public:
  enum class Estilo { Texto, Fecha };
  static constexpr int kTwipsPorPixel = 15;

  explicit BarraEstado(QWidget* parent = nullptr);

  // The seven panels of the program's windows: VERSION, SERVER, BASEDEDATOS, USUARIO, CAJA, the
  // date panel and MENSAJE.
  static BarraEstado* Estandar(QWidget* parent = nullptr);

  // Adds a panel at the end; returns its position.
  int AgregaPanel(const QString& clave, Estilo estilo = Estilo::Texto);
  int CantidadPaneles() const { return static_cast<int>(paneles_.size()); }
  // The position of a key (0 when the bar has no such panel).
  int Indice(const QString& clave) const;

  // By key: a missing key raises vb::VbError 35601 (element not found). By position: a position
  // outside 1..CantidadPaneles raises 35600 (index out of bounds).
  QString Texto(const QString& clave) const;
  void SetTexto(const QString& clave, const QString& texto);
  QString ToolTip(const QString& clave) const;
  void SetToolTip(const QString& clave, const QString& texto);
  int AnchoPanel(int indice) const;
  // A width below 0 or beyond 32767 twips raises 380 (invalid property value).
  void SetAnchoPanel(int indice, int twips);
  QString TextoPanel(int indice) const;  // what the panel shows (the date panel its date)
  // By position, for the panels without a key.
  QString ClavePanel(int indice) const;
  // The label that shows a panel (what it shows of its text, its tooltip).
  const ui::EtiquetaRecortada& EtiquetaPanel(int indice) const;
  void SetTextoPanel(int indice, const QString& texto);
  void SetToolTipPanel(int indice, const QString& texto);

  // The bar's width in twips (the width last set in twips while the bar keeps that size).
  int AnchoTwips() const;
  // Sizes the bar to a width in twips.
  void SetAnchoTwips(int twips);

 signals:
  // The operator double-clicked the panel at that position.
  void PanelDblClick(int indice);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* evento) override;

 private:
  struct Panel {
    QString clave;
    Estilo estilo = Estilo::Texto;
    QString texto;
    QString tooltip;
    int ancho = 0;
    ui::EtiquetaRecortada* etiqueta = nullptr;
  };
  Panel& PorClave(const QString& clave);
  const Panel& PorClave(const QString& clave) const;
  Panel& PorIndice(int indice);
  const Panel& PorIndice(int indice) const;
  void Muestra(Panel& p);
  void Dimensiona();

  std::vector<Panel> paneles_;
  int anchoTwips_ = -1;
};

}  // namespace session

namespace ModGlobal {

// The shares of the bar's width of the seven panels, in their order.
inline constexpr double kPartesBarraEstado[] = {0.05, 0.15, 0.15, 0.15, 0.10, 0.10, 0.30};

// Puts the message in MENSAJE; when SERVER is empty, also sizes the panels and fills server,
// user, database, cash box (see TextoCajaActual) and version. Every failing step is skipped.
void ActualizaBarraEstado(session::BarraEstado& BarraEstado, const QString& Mensaje);
// The cash-box panel (text and tooltip) of the session's cash box as it stands now: the change
// of cash box shows there at once.
void ActualizaPanelCaja(session::BarraEstado& BarraEstado);

}  // namespace ModGlobal
