#pragma once
// The preview window of a report: its pages one at a time, with the page buttons and the zoom.
#include <QDialog>
#include <QImage>
#include <QList>


class QLabel;
class QPushButton;
class QScrollArea;
class QComboBox;

namespace printing {

class FrmVistaPreviaInforme : public QDialog {
  Q_OBJECT
 public:
  explicit FrmVistaPreviaInforme(QWidget* parent = nullptr);

  void MuestraPaginas(const QString& titulo, const QList<QImage>& paginas);
  int PaginaActual() const { return actual_; }
  int Paginas() const { return paginas_.size(); }
  void IrAPagina(int pagina);  // 1-based

  QPushButton* cmdPrimera = nullptr;
  QPushButton* cmdAnterior = nullptr;
  QPushButton* cmdSiguiente = nullptr;
  QPushButton* cmdUltima = nullptr;
  QComboBox* cboZoom = nullptr;
  QLabel* lblPagina = nullptr;
  QLabel* imgPagina = nullptr;
  QScrollArea* area = nullptr;
  QPushButton* cmdCerrar = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Refresca();
  void AjustaPaso();

  QList<QImage> paginas_;
  int actual_ = 0;
};

}  // namespace printing
