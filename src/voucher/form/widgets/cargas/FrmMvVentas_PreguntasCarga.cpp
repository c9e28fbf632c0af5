// The window's answers to what a load of voucher/load asks (PreguntasCarga): the operator's
// questions through the operator port, the open-file dialog kept by the window (it opens where
// the operator left it), the type box, the header fields, the QR window FrmImportar, the article
// editor, a loaded line's totals and the wait cursor.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/Operador.h"
#include "voucher/form/widgets/FrmImportar.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/load/PreguntasCarga.h"

namespace voucher {

std::unique_ptr<PreguntasCarga> FrmMvVentas::PreguntasDeCarga() {
  class Ventana : public PreguntasCarga {
   public:
    explicit Ventana(FrmMvVentas& w) : w_(w) {}
    QString ArchivoAAbrir(const QString& filtro, const QString& titulo) override {
      w_.DialogoArchivo.Filter = filtro;
      w_.DialogoArchivo.DialogTitle = titulo;
      w_.DialogoArchivo.FilterIndex = 1;
      return ui::Operador::Actual().ShowOpen(w_.DialogoArchivo);
    }
    QString TipoComprobante() override { return w_.FNTC(); }
    QString TextoCampo(const QString& dataField) override { return w_.TextoCampo(dataField); }
    void PoneCampo(const QString& dataField, const QString& texto) override { w_.PoneCampo(dataField, texto); }
    bool TextoQR(QString& texto) override {
      FrmImportar ventana(&w_);
      w_.CenterOver(&ventana, &w_);
      ventana.Aceptar = false;
      ui::Operador::Actual().ShowModal(&ventana, QStringLiteral("FrmImportar"));
      if (!ventana.Aceptar) return false;
      texto = ventana.Texto();
      return true;
    }
    bool IngresaArticulo(int fila, const QString& codigo, const QString& cantidad) override {
      return w_.InyectaArticulo(fila, codigo, cantidad);
    }
    void DescartaEditorArticulo() override { w_.txtEdit2->setVisible(false); }
    void TotalizaLinea(int fila) override { w_.TotalizaFilaCargada(fila); }
    void CursorEspera(bool espera) override {
      if (espera) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
      } else {
        QApplication::restoreOverrideCursor();
      }
    }

    // A pending source's acceptance and completion.
    void CopiaRemitoTransporte(CargaPendiente& carga) override { w_.CopiaEntregaPendiente(carga); }
    void PoneTipoOrigen(const QString& tc) override { w_.lblTC->setText(tc); }
    void FijaReparto(bool muestra) override {
      w_.ChkReparto->setEnabled(false);
      w_.ChkReparto->setChecked(true);
      if (muestra) w_.ChkReparto->setVisible(true);
    }
    void DetalleAplicacion() override { w_.DetalleAplicacion(); }
    void PoneReparto(int reparto) override { w_.txtReparto->setText(QString::number(reparto)); }
    void CopiaEncabezado(ado::Recordset& origen) override { w_.AsignaDatosEncabezadoCpte(origen); }
    void MonedaLocal() override {
      if (w_.CmbMoneda->isVisible() && w_.CmbMoneda->count() > 0) w_.CmbMoneda->setCurrentIndex(0);
      w_.CmbMoneda->setEnabled(false);
    }
    void AsignaNumero() override { w_.AsignarNumeroComprobante(false); }
    void PoneExenciones(bool articulos, bool servicios, bool otros) override {
      w_.ChkInsumosExentos->setChecked(articulos);
      w_.ChkServiciosExentos->setChecked(servicios);
      w_.ChkOtrosExentos->setChecked(otros);
    }
    void HabilitaDetalle() override { w_.DetalleOn(true); }
    clsTotales* Totales() override { return &w_.Totales(); }
    void TotalizaDetalle(int clase, const QString& lista) override { w_.TotalizarDetalleArticulos(true, clase, lista); }
   private:
    FrmMvVentas& w_;
  };
  return std::make_unique<Ventana>(*this);
}

}  // namespace voucher
