// The quick voucher-type switch of the Operaciones menu (MenusVentana): Ctrl+A invoice, Ctrl+S
// proforma (with the proforma right), Ctrl+N credit note. The chosen type gets its header rules
// and the operator goes on to the customer; an invoice or proforma becomes the workstation's
// default type.
#include <QComboBox>
#include <QLineEdit>

#include "data/Pasos.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/comandos/MenusVentana.h"

namespace voucher {

namespace {

bool UsaElectronica() {
  return vb::Trim(ModGlobal::Cfg(QStringLiteral("USAFCELECTRONICA"))).compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
}

// Each step goes on with the next one when it fails.
void Paso(const std::function<void()>& f) { data::IgnoraErrores(f); }

}  // namespace

void MenusVentana::SeleccionaTipoRapido(const QString& destino) {
  Paso([&] {
    for (int i = 0; i < w.CmbTC->count(); ++i) {
      if (vb::Trim(w.CmbTC->itemText(i).right(4)).compare(destino, Qt::CaseInsensitive) == 0) {
        w.CmbTC->setCurrentIndex(i);
        break;
      }
    }
  });
  Paso([&] { w.DetalleAplicacion(); });
  QLineEdit* cuenta = w.TXTFIELDS[0];
  Paso([&] {
    if (w.FNTC().compare(QLatin1String("TK"), Qt::CaseInsensitive) == 0) cuenta->setEnabled(false);
  });
  Paso([&] {
    if (cuenta->isEnabled()) cuenta->setFocus();
  });
  Paso([&] {
    const QString tipo = w.FNTC().toUpper();
    if (tipo == QLatin1String("TKFC") || tipo == QLatin1String("RM")) {
      MnuBuscarClientes_Click();  // the customer search on the emptied account
    } else {
      w.CampoValida(cuenta);
    }
  });
}

void MenusVentana::MnuComprobante1_Click(int Index) {
  w.Inicio.EsRemitoTransferencia = false;
  w.Inicio.EsSoloNotasPedidoCD = false;
  // The workstation's default type for the next start.
  auto recuerda = [](const QString& destino) {
    Paso([&] {
      ModGlobal::GrabaCfg(vb::Trim(util::NombrePC().toUpper() + QStringLiteral("_GOUR_CPTE_PC")), vb::Variant(destino),
                          QString(), false, QStringLiteral("DATOS"), true);
    });
  };
  switch (Index) {
    case 0: {
      const QString destino = UsaElectronica() ? QStringLiteral("EFC") : QStringLiteral("FC");
      SeleccionaTipoRapido(destino);
      recuerda(destino);
      break;
    }
    case 1:
      if (!ModGlobal::Estado().UsaFacturaProforma) {
        ui::Operador::Actual().MsgBox(QStringLiteral("Opcion no Disponible!!"), ui::vbInformation,
                                      QStringLiteral("Aviso al operador"));
        break;
      }
      SeleccionaTipoRapido(QStringLiteral("FP"));
      recuerda(QStringLiteral("FP"));
      break;
    case 2:
      SeleccionaTipoRapido(UsaElectronica() ? QStringLiteral("eNC") : QStringLiteral("NC"));
      break;
    default:
      break;
  }
  Paso([&] { w.TxtAux1->setFocus(); });
}

}  // namespace voucher
