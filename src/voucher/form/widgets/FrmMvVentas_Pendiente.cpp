// Routines of FrmMvVentas that the start-up calls and that other parts of the window define
// (the per-voucher initialisation, the type helpers, the layout, the header and line routines).
// Until they land these bodies stand in: most do nothing; the few the start-up cannot go without
// (the type of an entry, an entry by its type, the book test, the price-list right) answer with
// the least their callers need.
#include <QComboBox>
#include <exception>

#include "data/DB_Dll.h"
#include "data/FilaUsuario.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/FrmMvVentas_Inicio.h"

namespace voucher {

using namespace inicio;

void FrmMvVentas::Inicializa() {}
void FrmMvVentas::DetalleOn(bool) {}
void FrmMvVentas::BuscaCpteDefault() {}
void FrmMvVentas::ObtieneTabIndex(bool) {}
void FrmMvVentas::MensajeMedio(const QString&) {}
void FrmMvVentas::VerificarListaPorGrupo() {}
void FrmMvVentas::Normalizacolorskin() {}
void FrmMvVentas::DatosEmpresaPantalla() {}
void FrmMvVentas::CargarDescUnegocio(const QString&, QString&) {}
void FrmMvVentas::CampoValida(QWidget*) {}
void FrmMvVentas::CargaAnchoColumnas() {}
void FrmMvVentas::CargaMonedaCotizacion() {}
void FrmMvVentas::ModificacionPedidosInicio(bool) {}
void FrmMvVentas::RemitoDesdePedidoInicio() {}
void FrmMvVentas::AutoCptesInicio() {}

// The base type of the chosen entry: its code without the suffix ("FC-C" gives "FC").
QString FrmMvVentas::FNTC() {
  const QString codigo = vb::Trim(CmbTC->currentText().right(4));
  const int guion = codigo.indexOf(QLatin1Char('-'));
  return guion > 0 ? codigo.left(guion) : codigo;
}

// The index of the first entry of the type (0 when none).
int FrmMvVentas::ObtieneIndexTC(const QString& TC) {
  for (int i = 0; i < CmbTC->count(); ++i)
    if (Igual(vb::Trim(CmbTC->itemText(i).right(4)), vb::Trim(TC))) return i;
  return 0;
}

// Some book of the type has letters.
bool FrmMvVentas::existeCpteTabla(const QString& TC) {
  ado::Recordset rs;
  Db().AbrirRecordset(QStringLiteral("SELECT TOP 1 CODIGO FROM V_TA_CPTE with(nolock) WHERE CODIGO = ") +
                          Db().SQLValue(vb::Trim(TC)) + QStringLiteral(" AND LTRIM(RTRIM(ISNULL(LETRAS, ''))) <> ''"),
                      rs);
  const bool hay = rs.State() == ado::adStateOpen && !rs.Eof();
  Db().CierraRecordset(rs);
  return hay;
}

// The user's right to change the price list (ModificaListaPrecios of the user's row; no row, a
// null value or a failed read, which shows nothing: no). The row stays for DatosUsuario while the
// window loads (data::AmbitoFilaUsuario); outside a load nothing is kept.
bool FrmMvVentas::PermisoModificaLista(const QString& Usuario) {
  struct Suelta {
    ~Suelta() {
      if (!data::AmbitoFilaUsuario::Activo()) data::OlvidaFilaUsuario();
    }
  } suelta;
  QString t;
  try {
    data::DB_Dll& db = Db();
    const data::SinMensajesDb silencio(db);
    t = vb::Trim(util::TextoCampo(data::LeeFilaUsuario(db, Usuario).Campo(QStringLiteral("ModificaListaPrecios"))));
  } catch (const std::exception&) {
    // A row that cannot be read grants no right, as a missing one.
    return false;
  }
  if (t.isEmpty()) return false;
  bool ok = false;
  const double n = t.toDouble(&ok);
  return ok ? n != 0 : Igual(t, QStringLiteral("True")) || Igual(t, QStringLiteral("Verdadero"));
}

}  // namespace voucher
