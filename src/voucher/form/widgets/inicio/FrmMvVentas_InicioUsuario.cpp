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
#include "data/DB_Dll.h"
#include "data/FilaUsuario.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Toolbar.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "session/ModGlobal.h"
#include "session/widgets/BarraEstado.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/inicio/ArranqueVentana.h"
#include "voucher/form/widgets/comandos/MenusVentana.h"
#include "voucher/form/widgets/inicio/FrmMvVentas_Inicio.h"

namespace voucher {

using namespace inicio;

namespace {

const QString kCajaPredeterminada = QStringLiteral("   1");

// A yes/no value: true or any non-zero number is yes, false or zero no; a null is `nulo`; a value
// that is neither leaves `destino` as it was.
void SiNo(const vb::Variant& v, bool& destino, bool nulo = true) {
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
  // The row the window's load read already (the price-list right), else a read of its own.
  const data::FilaUsuario* guardada =
      data::AmbitoFilaUsuario::Activo() ? data::FilaUsuarioGuardada(Db(), usuario) : nullptr;
  try {
    hay = guardada ? guardada->Existe()
                   : ModGlobal::BuscaRegistro(QStringLiteral("TA_Usuarios"), usuario, QStringLiteral("Nombre"), &rs) &&
                         rs.State() == ado::adStateOpen && !rs.Eof();
  } catch (const std::exception&) {
    // A read that failed leaves the user without a row: every right below is denied.
    hay = false;
  }
  // A column of the row; a column the table lacks raises, as a field does.
  const auto col = [&](const char* nombre) {
    const QString n = QString::fromLatin1(nombre);
    return guardada ? guardada->Campo(n) : rs.Fields(n).Value();
  };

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
    paso([&] { m.VendedorUsuario = util::TextoCampo(col("IdVendedor")); });
    paso([&] { SiNo(col("V_ModificaPrecio"), m.PuedeModificarPrecio); });
    paso([&] { SiNo(col("V_CantidadNegativa"), m.PuedeCantidadNegativa); });
    paso([&] { SiNo(col("V_Descuentos"), m.PuedeAplicarDescuentos); });
    paso([&] { SiNo(col("V_Recargos"), m.PuedeAplicarRecargos); });
    paso([&] { s.CajaActual = util::TextoCampo(col("IdCaja")); });
    paso([&] { SiNo(col("V_ModificaArtLuegoDeCargado"), m.HabilitaGrillaTPV); });
    paso([&] {
      const QString deposito = util::TextoCampo(col("IdDeposito"));
      if (!deposito.isEmpty()) inicio::Campo(*this, QStringLiteral("IdDeposito"))->setText(vb::Trim(deposito));
    });
    paso([&] {
      const vb::Variant v = col("V_Abrircajon");
      if (!v.IsNull()) menus_->HabilitaAbrirCajon(vb::CBool(v));
    });
    paso([&] {
      if (vb::Trim(s.CajaActual).isEmpty()) s.CajaActual = kCajaPredeterminada;
    });
    paso([&] { sbStatusBar->SetTexto(QStringLiteral("SERVER"), QString()); });
    paso([&] { Db().gUsuario = usuario; });
    paso([&] { Arranque().CompletaBarraEstado(); });
  }
  Db().CierraRecordset(rs);
  data::IgnoraErrores([&] {  // a window without the field keeps going
    inicio::Campo(*this, QStringLiteral("PorcRecargo"))->setEnabled(m.PuedeAplicarRecargos);
  });
}

bool ArranqueVentana::CajaDeLaLlamada() {
  session::EstadoModGlobal& s = ModGlobal::Estado();
  const QString nombrada = vb::Trim(s.CajaDeLaLlamada);
  if (nombrada.isEmpty()) return true;
  const QString caja = util::CodigoSQL(nombrada, 4);
  const QString propia = util::CodigoSQL(vb::Trim(s.CajaActual), 4);
  // The user's own box, or a box of the business unit or of none, as the box chooser offers
  // them (a box not defined yet is made one of none, as the status bar makes it); a box of
  // another business unit is not this workstation's.
  bool habilitada = caja.compare(propia, Qt::CaseInsensitive) == 0;
  if (!habilitada) {
    data::DB_Dll& db = Db();
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT IDCAJAS FROM @ADMIN_v_ta_cajas with(nolock) WHERE IDCAJAS = ") +
                          db.SQLValue(vb::Variant(caja)) + QStringLiteral(" AND LTRIM(UNIDADNEGOCIO) <> '' AND LTRIM(UNIDADNEGOCIO) <> ") +
                          db.SQLValue(vb::Variant(vb::Trim(s.UnidadNegocioActual))),
                      rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    // A read that failed refuses the box, as one of another unit.
    habilitada = rs.State() == ado::adStateOpen && rs.Eof();
    db.CierraRecordset(rs);
  }
  if (!habilitada) {
    ui::Operador::Actual().MsgBox(QStringLiteral("La caja ") + nombrada +
                                      QStringLiteral(" no pertenece a la unidad de negocio ") + vb::Trim(s.UnidadNegocioActual) +
                                      QStringLiteral(": el usuario ") + s.UsuarioActual +
                                      QStringLiteral(" no puede trabajar con ella. Indique en @Caja una caja de la unidad (la suya es la ") +
                                      vb::Trim(propia) + QStringLiteral(")."),
                                  ui::vbCritical, QStringLiteral("Atencion!"));
    TerminaPrograma(kFinConfiguracion);
    return false;
  }
  s.CajaActual = caja;
  ModGlobal::ActualizaPanelCaja(*w.sbStatusBar);
  return true;
}

}  // namespace voucher
