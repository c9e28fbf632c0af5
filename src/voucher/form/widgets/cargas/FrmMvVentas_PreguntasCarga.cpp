// The window's answers to what a load of voucher/load asks (PreguntasCarga): the operator's
// questions through the operator port, the open-file dialog kept by the window (it opens where
// the operator left it), the type box, the header fields, the QR window FrmImportar, the article
// editor, a loaded line's totals and the wait cursor.
#include <QApplication>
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

   private:
    FrmMvVentas& w_;
  };
  return std::make_unique<Ventana>(*this);
}

}  // namespace voucher
