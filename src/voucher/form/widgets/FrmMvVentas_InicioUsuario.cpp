// The logged user's rights and defaults in FrmMvVentas (DatosUsuario): the seller, the four
// editing rights, the right to change lines after they are entered, the cash box, the deposit,
// the cash-drawer menu, the print bar's user button and the status bar.
//
// A user without a row of TA_Usuarios, or whose row could not be read, works with the four
// editing rights and the line-change right denied, no seller of their own and the default cash
// box: nothing of the previous user is kept. A null column of an existing row grants its right.
#include <QAction>
#include <QLineEdit>

#include "common/sql/Registros.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Toolbar.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "session/widgets/BarraEstado.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/FrmMvVentas_Inicio.h"

namespace voucher {

using namespace inicio;

namespace {

const QString kCajaPredeterminada = QStringLiteral("   1");

// A yes/no column: true or any non-zero number is yes, false or zero no; a null is `nulo`; a value
// that is neither leaves `destino` as it was.
void SiNo(ado::Recordset& rs, const char* columna, bool& destino, bool nulo = true) {
  const vb::Variant v = rs.Fields(QString::fromLatin1(columna)).Value();
  if (v.IsNull()) {
    destino = nulo;
    return;
  }
  try {
    destino = vb::CBool(v);
  } catch (const std::exception&) {
    // Not a yes/no value: the right stays as it was, as the column's rule says.
  }
}

}  // namespace

void FrmMvVentas::DatosUsuario() {
  EstadoInicio& m = Inicio;
  session::EstadoModGlobal& s = ModGlobal::Estado();
  const QString usuario = s.UsuarioActual;
  ui::Button* botonUsuario = TbarImp->ButtonsCount() >= 4 ? &TbarImp->Buttons(4) : nullptr;
  ado::Recordset rs;
  bool hay = false;
  try {
    hay = ModGlobal::BuscaRegistro(QStringLiteral("TA_Usuarios"), usuario, QStringLiteral("Nombre"), &rs) &&
          rs.State() == ado::adStateOpen && !rs.Eof();
  } catch (const std::exception&) {
    // A read that failed leaves the user without a row: every right below is denied.
    hay = false;
  }

  if (!hay) {
    if (botonUsuario) {
      botonUsuario->SetEnabled(false);
      botonUsuario->SetToolTipText(QStringLiteral("Usuario: ") + usuario + QStringLiteral("(Inexistente)"));
    }
    m.PuedeModificarPrecio = m.PuedeCantidadNegativa = m.PuedeAplicarDescuentos = m.PuedeAplicarRecargos = false;
    m.HabilitaGrillaTPV = false;
    m.VendedorUsuario.clear();
    s.CajaActual = kCajaPredeterminada;
  } else {
    if (botonUsuario) botonUsuario->SetToolTipText(QStringLiteral("Usuario: ") + usuario);
    const auto paso = [](const std::function<void()>& f) {
      // Each column is read on its own: a missing column leaves its state as it was.
      data::IgnoraErrores(f);
    };
    paso([&] { m.VendedorUsuario = util::TextoCampo(rs.Fields(QStringLiteral("IdVendedor")).Value()); });
    paso([&] { SiNo(rs, "V_ModificaPrecio", m.PuedeModificarPrecio); });
    paso([&] { SiNo(rs, "V_CantidadNegativa", m.PuedeCantidadNegativa); });
    paso([&] { SiNo(rs, "V_Descuentos", m.PuedeAplicarDescuentos); });
    paso([&] { SiNo(rs, "V_Recargos", m.PuedeAplicarRecargos); });
    paso([&] { s.CajaActual = util::TextoCampo(rs.Fields(QStringLiteral("IdCaja")).Value()); });
    paso([&] { SiNo(rs, "V_ModificaArtLuegoDeCargado", m.HabilitaGrillaTPV); });
    paso([&] {
      const QString deposito = util::TextoCampo(rs.Fields(QStringLiteral("IdDeposito")).Value());
      if (!deposito.isEmpty()) inicio::Campo(TXTFIELDS, QStringLiteral("IdDeposito"))->setText(vb::Trim(deposito));
    });
    paso([&] {
      const vb::Variant v = rs.Fields(QStringLiteral("V_Abrircajon")).Value();
      if (!v.IsNull()) MnuComprobante6->setEnabled(vb::CBool(v));
    });
    paso([&] {
      if (vb::Trim(s.CajaActual).isEmpty()) s.CajaActual = kCajaPredeterminada;
    });
    paso([&] { sbStatusBar->SetTexto(QStringLiteral("SERVER"), QString()); });
    paso([&] { Db().gUsuario = usuario; });
    paso([&] { ModGlobal::ActualizaBarraEstado(*sbStatusBar, QString()); });
  }
  Db().CierraRecordset(rs);
  data::IgnoraErrores([&] {  // a window without the field keeps going
    inicio::Campo(TXTFIELDS, QStringLiteral("PorcRecargo"))->setEnabled(m.PuedeAplicarRecargos);
  });
}

}  // namespace voucher
