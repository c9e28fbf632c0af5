// FrmMvVentas: its layout when its size changes, the colours of the totals bar, the company
// panel with its logo, and the closing of the window.
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include "common/forms/widgets/UltimosValoresQt.h"
#include "controls/widgets/UtilTql.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"
#include "platform/util/Imagenes.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Strings.h"
#include "platform/ui/widgets/AjusteImagen.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "session/Usuarios.h"
#include "voucher/form/AnchosColumnas.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/lineas/PanelInfoArticulo.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_EntradaLineas.h"

namespace voucher {

namespace {
constexpr int kAltoMinimo = 8055 / 15, kAnchoMinimo = 9450 / 15;  // twips, 15 to a pixel

}  // namespace

void FrmMvVentas::Form_Resize() {
  // The window never gets smaller than 9450 x 8055 twips; the detail, the grids and the side
  // bar follow its size through the window's layouts.
  data::IgnoraErrores([&] {  // a size the window manager refuses stays as it is
    if (height() < kAltoMinimo || width() < kAnchoMinimo) {
      resize(std::max(width(), kAnchoMinimo), std::max(height(), kAltoMinimo));
    }
  });
  data::IgnoraErrores([&] { AcomodaEmpresa(); });
  AnchosColumnas::ReaplicaAnchoColumnas(Cpte());
}

void FrmMvVentas::Normalizacolorskin() {
  LblDescAux->setAutoFillBackground(true);
  LblDescAux->setStyleSheet(QStringLiteral("background-color: white; color: black;"));
  const QString activo = lineas::ColorCss(UtilTql1->ActiveBackColor());
  for (QLabel* l : {lblDetalle, Label2, LblTotal}) {
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("background-color: %1; color: white;").arg(activo));
  }
}

void FrmMvVentas::DatosEmpresaPantalla() {
  // Every statement is attempted on its own: a missing or unreadable logo only hides the logo.
  data::IgnoraErrores([&] {
    imglogo->setVisible(false);
    PicLogo->setVisible(false);
  });
  QString archivo;
  data::IgnoraErrores([&] {
    archivo = util::CarpetaImagenes(Inicio.RutaImagenes) + QStringLiteral("logo.jpg");
  });
  data::IgnoraErrores([&] {
    QImageReader lector(archivo);
    const QImage imagen = QFileInfo(archivo).isReadable() ? lector.read() : QImage();
    if (!imagen.isNull()) {
      const int ancho = std::max(1, LblEmpresa[0]->width() - 200 / 15);
      const QPixmap logo = QPixmap::fromImage(imagen).scaled(ancho, std::max(1, LblEmpresa[0]->height() * 3),
                                                             Qt::KeepAspectRatio, Qt::SmoothTransformation);
      InfoArticulo().ImagenEmpresa = imagen;
      ImgEmpre->setPixmap(logo);
      PicEmpre->setVisible(true);
      ImgEmpre->setVisible(false);
      // Fitted into its box over its own ground, which covers the company labels (drawn again
      // when the box gets another size: see eventFilter).
      ui::Escalar_Imagen(InfoArticulo().ImagenEmpresa, PicEmpre);
    } else {
      InfoArticulo().ImagenEmpresa = QImage();
      ImgEmpre->clear();
      ImgEmpre->setVisible(false);
      PicEmpre->setVisible(false);
    }
  });
}

void FrmMvVentas::Form_Unload(bool& Cancel) {
  if (programaTerminado_) return;
  auto& sesion = ModGlobal::Estado();
  const bool automatico = sesion.pAUTOCptes;
  const auto manejador = [](const data::ErrorCapturado& e, int) {
    const short r = ModGlobal::Estado().DbDllPrincipal().TratamientoErrores(e.Lib(), data::kBotonesError,
                                                                            QStringLiteral("Form_Unload"));
    return data::TrasDeRespuesta(r);
  };
  std::vector<data::Paso> pasos = {
      [&] {
        if (!UtilTql1->CerrarEnabled() && !Inicio.pAceptar && !Inicio.pCancelar && !automatico) {
          Cancel = true;
          QString tag = QStringLiteral("CANCELAR");
          UtilTql1_click(tag);
          return false;
        }
        return true;
      },
      [&] {
        ServiciosAutoguardado::Actual().ArchivaAutosave(QString());
        return true;
      },
      [&] {
        if (Inicio.DescargaHecha) return true;
        // Work left open on the main connection is never confirmed by closing the window: it is
        // undone, logged and told to the operator.
        data::DB_Dll& db = sesion.DbDllPrincipal();
        const int niveles = db.gCnn.State() == ado::adStateOpen ? db.gCnn.TransactionDepth() : 0;
        if (niveles > 0) {
          db.EjecutaConsultaSQL(QStringLiteral("ROLLBACK TRANSACTION"));
          const QString texto = ModGlobal::TextoTransaccionAbierta(niveles);
          ModGlobal::AgregaLineaLogErrores(
              ModGlobal::LineaLogErrores(vb::Clock::Actual().Now(), QStringLiteral("Form_Unload"), texto, 0));
          ui::Operador::Actual().MsgBox(
              QStringLiteral("Habia una transaccion abierta al cerrar la ventana; se deshizo y no se grabo nada de ella."),
              ui::vbExclamation, QStringLiteral("Aviso al operador"));
        }
        return true;
      },
      [&] {
        if (Inicio.DescargaHecha) return true;
        if (!automatico) ModGlobal::GuardaUltimosValoresDB(this);
        if (!automatico) AnchosColumnas::GrabaAnchoColumnas(Cpte());
        Inicio.DescargaHecha = true;
        return true;
      },
      [&] {
        totales_.reset();
        return true;
      },
      [&] {
        if (Inicio.AbiertoConComprobante) {
          hide();
          Cancel = true;
          return false;
        }
        if (automatico) return false;
        if (Inicio.pLlamadaInterna) {
          hide();
          Cancel = true;
          return false;
        }
        ModGlobal::FinalizaAplicacion();
        hide();
        ui::TerminarPrograma(0);
        return false;
      },
  };
  data::CorrerPasos(pasos, manejador);
}

}  // namespace voucher
