// The header's readings of the perception rate of a padron file, of the voucher type's books and
// the business unit's group list, of the proforma's point of sale and of the next customer code
// under a title of the chart of accounts.
#include <QDate>
#include <algorithm>

#include "common/sql/Registros.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Empresa.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/PadronIIBB.h"
#include "voucher/engine/ast.h"
#include "voucher/load/LecturasCabecera.h"

namespace voucher {

namespace {

// DDMMYYYY as DD/MM/YYYY.
QString ConBarras(const QString& d) { return d.mid(0, 2) + QLatin1Char('/') + d.mid(2, 2) + QLatin1Char('/') + d.mid(4, 4); }

QDate Fecha(const QString& texto) { return QDate::fromString(vb::Trim(texto), QStringLiteral("d/M/yyyy")); }

}  // namespace

// Runs the same lookup twice: first for the file's validity dates, then for the customer's rate.
// The rate goes into ModGlobal state that the province and city calls share, so the order of the
// two calls matters: a customer found by the later one replaces the earlier rate.
bool LecturasCabecera::BuscaAlicuotaPadron(bool provincia) {
  const QString carpeta = ModGlobal::Cfg(provincia ? QStringLiteral("RUTA_PADRON_IIBB_PCIA_BSAS")
                                                   : QStringLiteral("RUTA_PADRON_IIBB_AGIP"));
  // A padron's lookup of the tax id, at the header's date, with its result handed back.
  auto busca = [&](const QString& cuit, QString& emision, QString& desde, QString& hasta, vb::Currency& percepcion) {
    QString archivo = carpeta;
    QString buscado = cuit;
    vb::Currency retencion;
    const QDate fecha = Fecha(preguntas_.TextoCampo(QStringLiteral("FECHA")));
    padron::ResultadoPadron r{emision, desde, hasta, percepcion, retencion};
    const int n = provincia ? padron::BuscaCuitPadronIIBBPciaBsAs(archivo, buscado, fecha, r)
                            : padron::BuscaCuitPadronIIBBAGIP(archivo, buscado, fecha, r);
    // The results are read back from r into the caller's variables; the retention rate that r also
    // carries is dropped here.
    emision = r.FechaEmision;
    desde = r.FechaValidaDesde;
    hasta = r.FechaValidaHasta;
    percepcion = r.AlicuotaDePercepcion;
    return n;
  };
  QString emision, desde, hasta;
  vb::Currency percepcion;
  // When the lookup of the first line gives 0 there are no dates to check, so the method ends with
  // true, leaves AlicuotaPercepcionIIBB as it was and lets the caller go on.
  if (busca(QStringLiteral("ELPRIMERO"), emision, desde, hasta, percepcion) == 0) return true;
  // The slashes serve both the comparison, since Fecha parses day/month/year, and the message:
  // 01032024 becomes 01/03/2024.
  emision = ConBarras(emision);
  desde = ConBarras(desde);
  hasta = ConBarras(hasta);
  // This setting skips only the date check; the customer's rate is still looked up below.
  if (!CfgSiSinBlancos(QStringLiteral("AgenteRecaudacionIIBBNoValidaFechaPadron"))) {
    const QDate fecha = Fecha(preguntas_.TextoCampo(QStringLiteral("FECHA")));
    // Both ends are inclusive: a file valid from 01/03/2024 to 31/03/2024 serves a voucher of
    // 31/03 and refuses one of 01/04. A header date that does not parse is an invalid QDate, which
    // sorts before a valid start and is refused too.
    if (fecha < Fecha(desde) || fecha > Fecha(hasta)) {
      const QString padronDe = provincia ? QStringLiteral("Pcia de BS AS") : QStringLiteral("de AGIP");
      preguntas_.Pregunta(QStringLiteral("Atencion el archivo padron de contribuyentes ") + padronDe +
                              QStringLiteral(" esta desactualizado, su fecha de emision es: ") + emision +
                              QStringLiteral(" y las alicuotas informadas son validas para comprobantes emitidos entre ") + desde +
                              QStringLiteral(" y ") + hasta + QStringLiteral(", verifiquelo en configuracion y vuelva a intentarlo!!!"),
                          ui::vbCritical | ui::vbOKOnly, QStringLiteral("Atencion!"));
      return false;
    }
  }
  QString e2, d2, h2;
  vb::Currency alicuota;
  // The dates of this second lookup are not used. For the province the rate is written even when
  // hallado is 0, so a rate left by an earlier reading does not stay.
  const int hallado = busca(preguntas_.TextoCampo(QStringLiteral("DOCUMENTONUMERO")), e2, d2, h2, alicuota);
  // A customer the city padron does not list keeps the rate the province gave.
  if (provincia || hallado != 0) ModGlobal::Estado().AlicuotaPercepcionIIBB = padron::TextoAlicuota(alicuota);
  return true;
}

bool LecturasCabecera::existeCpteTabla(QString& TC) {
  if (vb::Trim(TC).isEmpty()) return false;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("select  * from v_ta_cpte where CODIGO = ") + db.SQLValue(TC), rs);
  bool existe = false;
  // A recordset left closed has no rows to walk, so the type counts as not stored.
  if (rs.State() != ado::adStateClosed) {
    while (!rs.Eof()) {
      // One row with letters is enough; rows with an empty Letras are passed over, so a type whose
      // books all lack letters gives false.
      if (!util::TextoCampo(rs.Fields(QStringLiteral("Letras")).Value()).isEmpty()) {
        existe = true;
        break;
      }
      rs.MoveNext();
    }
  }
  db.CierraRecordset(rs);
  return existe;
}

void LecturasCabecera::VerificarListaPorGrupo() {
  EstadoInicio& inicio = cpte_.Inicio;
  // Cleared before anything is read, so that leaving early or finding no list cannot keep the list
  // of a previous unit.
  inicio.ListaPorGrupo.clear();
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const QString grupo = vb::Trim(ModGlobal::DatoUnidadNegocio(ModGlobal::Estado().UnidadNegocioActual, QStringLiteral("GRUPO")));
  if (grupo.isEmpty()) return;
  ado::Recordset rs;
  if (db.ExisteEnTabla(QStringLiteral("V_MA_PRECIOS"), grupo, QStringLiteral("GRUPO"), &rs)) {
    inicio.ListaPorGrupo = util::TextoCampo(rs.Fields(QStringLiteral("idLista")).Value());
  }
  db.CierraRecordset(rs);
}

void LecturasCabecera::SucursalFP() {
  QString sucOT;
  data::IgnoraErrores([&] {  // a user without a readable row keeps the header's point of sale
    sucOT = vb::Trim(ModGlobal::Estado().DbDllPrincipal()
                         .DatosTabla(QStringLiteral("TA_Usuarios"), ModGlobal::Estado().UsuarioActual, QStringLiteral("SucOT"),
                                     QStringLiteral("Nombre"), vb::Variant(8), QString(), true, true)
                         .AsString());
  });
  // The number decides but the text is stored: "0003" is kept with its zeros, while an empty text
  // or "0" leaves the header as it was.
  if (util::TextoANumero(sucOT) <= 0) return;
  cpte_.Inicio.PuntoVentaCpte = sucOT;
  preguntas_.PoneCampo(QStringLiteral("Sucursal"), cpte_.Inicio.PuntoVentaCpte);
}

QString LecturasCabecera::UltimoClienteProveedor(const QString& Titulo) {
  QString resultado;
  int largoTitulo = 0, largoCodigo = 0;
  QString maximo;
  const QString titulo = vb::Trim(Titulo);
  // The steps share the locals above by reference and depend on their order: chart levels, code
  // width, highest code, next code. Only the last one assigns resultado, so it is still empty if
  // an earlier step ends the run.
  data::CorrerPasos(
      {[&] {
         ast::DigitosPlanCuentas();
         ast::PosicionesPlanCuentas();
         return true;
       },
       [&] {
         const ast::NivelesPlanCuentas& n = ast::Niveles();
         largoTitulo = static_cast<int>(titulo.length());
         // The first level with no digits ends the chain, and the width is the position of the
         // level before it: with DigitosCuenta 0 and the upper levels set, it is PosicionSubRubro.
         if (n.DigitosCapitulo == 0 || n.DigitosSubCapitulo == 0) {
           largoCodigo = 0;
         } else if (n.DigitosRubro == 0) {
           largoCodigo = n.PosicionSubCapitulo;
         } else if (n.DigitosSubRubro == 0) {
           largoCodigo = n.PosicionRubro;
         } else if (n.DigitosCuenta == 0) {
           largoCodigo = n.PosicionSubRubro;
         } else if (n.DigitosSubCuenta == 0) {
           largoCodigo = n.PosicionCuenta;
         } else {
           largoCodigo = n.PosicionSubCuenta;
         }
         return true;
       },
       [&] {
         data::DB_Dll& db = maestros::Principal();
         ado::Recordset rs;
         maestros::Abrir(db,
                         QStringLiteral("SELECT MAX(CODIGO) AS CODIGO FROM VT_CLIENTES  with(nolock) WHERE CODIGO LIKE ") +
                             db.SQLValue(titulo + QStringLiteral("%")),
                         rs);
         // MAX returns a row even when no code matches, with a null in it; numbering then starts
         // at 1.
         maximo = maestros::HayFila(rs) ? vb::Trim(maestros::Campo(rs, QStringLiteral("CODIGO"))) : QString();
         db.CierraRecordset(rs);
         return true;
       },
       [&] {
         // With title "11201", width 9 and highest code "112010045", the rest "0045" gives 46,
         // padded to 4 digits: "112010046". Digits are taken only up to the first other character,
         // so a suffix is ignored.
         const QString resto = maximo.mid(largoTitulo);
         int fin = 0;
         while (fin < resto.size() && resto.at(fin).isDigit()) ++fin;
         const qlonglong siguiente = (fin > 0 ? resto.left(fin).toLongLong() : 0) + 1;
         // A width below zero (a title longer than the code) writes the number as it is.
         resultado = titulo + QString::number(siguiente).rightJustified(std::max(0, largoCodigo - largoTitulo), QLatin1Char('0'));
         return true;
       }},
      ModGlobal::ManejadorError(QStringLiteral("UltimoClienteProveedor")));
  return resultado;
}

}  // namespace voucher
