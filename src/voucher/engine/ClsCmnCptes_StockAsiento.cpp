// The stock cost entry of a voucher (MV_ASIENTOS): the value of the goods that move, on the
// motive's account on one side and on the articles' stock accounts on the other; for a sale, the
// cost-of-goods-sold entry "CMV". The routine returns the statements; its callers run them.
#include <QHash>
#include <algorithm>
#include <vector>

#include "common/sql/EstadoComun.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/maestros/Periodos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Biblioteca.h"
#include "platform/util/Valores.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/MotorInterno.h"
#include "voucher/engine/RegistroNumeros.h"
#include "voucher/engine/StockCorrida.h"
#include "voucher/engine/ast.h"

namespace voucher {

using vb::Igual;

namespace {

// Columns of the voucher's grid that the amounts step reads. An amount is the quantity times one
// value column: the cost unless the first step picks the price column, as it does for TipoMov 5
// and for "RMC".
constexpr int kColCodigo = 0;
constexpr int kColCantidad = 8;
constexpr int kColPrecioSinIva = 20;
constexpr int kColCosto = 41;

// A code with the sum gathered for it. The same shape serves the articles, keyed by the code as
// CodigoSQL leaves it, and afterwards the stock accounts, keyed by the trimmed account.
struct Importe {
  QString codigo;
  vb::Currency importe;
};

// The positions of the texts added, found again letter case aside as vb::Igual compares them:
// texts of ASCII characters through a hash of their case-folded forms; a text with any other
// character (whose casing may join it to an ASCII one) by comparing it with every text added.
class PosicionesPorTexto {
 public:
  // A text may be added more than once: each call keeps its own position, so a search can give
  // several. Each text also goes into the plain list, which the slow search needs in full, ASCII
  // texts included.
  void Agrega(const QString& texto, int posicion) {
    todas_.push_back({texto, posicion});
    if (util::EsAscii(texto)) {
      ascii_[texto.toCaseFolded()].push_back(posicion);
    } else {
      // One such text is enough to turn the hash off for the searches that follow, since it could
      // equal an ASCII text under another casing and the hash would not show it.
      otras_ = true;
    }
  }
  // The positions whose text equals `texto` letter case aside, in the order they were added.
  std::vector<int> Busca(const QString& texto) const {
    // A text not found gives an empty vector, because QHash::value returns a default one for an
    // absent key. The hash serves only while both the stored texts and the one sought are ASCII.
    if (!otras_ && util::EsAscii(texto)) return ascii_.value(texto.toCaseFolded());
    std::vector<int> halladas;
    for (const auto& [t, posicion] : todas_) {
      if (Igual(t, texto)) halladas.push_back(posicion);
    }
    return halladas;
  }

 private:
  QHash<QString, std::vector<int>> ascii_;
  std::vector<std::pair<QString, int>> todas_;
  bool otras_ = false;
};

}  // namespace

// Gives an empty text when stock entries are switched off. Type 99 reads the sales motive and its
// cost account, the others the stock motive. The account comes under a different column name in
// each, so the step that reads it must choose the name by the same test on TipoMov.
QString ClsCmnCptes::ConsultaMotivoAsientoStock(const QString& eMotivoStock, std::int16_t TipoMov) const {
  if (!asientosXStock_) return QString();
  const QString motivo = Db().SQLValue(vb::Variant(util::CodigoSQL(vb::Trim(eMotivoStock), 4)));
  return TipoMov == 99 ? QStringLiteral("SELECT V_TA_MotivoVta.IdMotivoVta, V_TA_MotivoVta.Descripcion, "
                                        "V_TA_Input_Ventas.COSTO_MERCADERIA FROM V_TA_Input_Ventas INNER JOIN "
                                        "V_TA_MotivoVta ON V_TA_Input_Ventas.IdMotivoVta = V_TA_MotivoVta.IdMotivoVta "
                                        "WHERE V_TA_MotivoVta.IdMotivoVta = ") +
                             motivo
                       : QStringLiteral("SELECT CUENTACONTABLE, Descripcion FROM V_TA_MOTIVOSTOCK WHERE IDMOTIVOSTOCK = ") +
                             motivo;
}

// SoloRegistro 0 takes the whole grid in one entry; another value is the one grid row to take, and
// rows after the first reuse the entry number that row 1 left in asientoStock_, so row 1 has to
// come first. The motive, TC, side and Secuencia are written back to the caller: for type 99, TC
// comes back as "CMV". An entry that does not apply gives an empty text.
QString ClsCmnCptes::GeneraAsientoStock(const ui::FlexGrid& Grid, QString& eMotivoStock, QString& TC, QString& Suc,
                                        QString& Nro, QString& Letra, const QString& fecha, bool& EsDebito,
                                        std::int16_t TipoMov, std::int32_t SoloRegistro, std::int16_t& Secuencia,
                                        guardas::RegistroNumeros* NumerosTomados) {
  if (!asientosXStock_) return QString();
  data::DB_Dll& db = Db();
  session::EstadoModGlobal& e = ModGlobal::Estado();
  const auto lit = [&](const QString& v) { return db.SQLValue(vb::Variant(v)); };

  QString resultado;
  QString tcOrigen, cpteOrigen, controlNumero;
  int columnaValor = kColCosto;
  QString cuentaMotivo, detalle, tipoReg;
  std::vector<Importe> articulos;
  std::vector<Importe> cuentas;
  vb::Currency total;
  // Number of the line being written, starting from the caller's Secuencia, which is updated only
  // in the last step; a run that stops earlier leaves it as it came.
  std::int16_t linea = Secuencia;
  bool salir = false;
  // A step ends the run early with "return sale()": it notes the stop and hands back the false
  // that the step must return.
  const auto sale = [&] {
    salir = true;
    return false;
  };

  // The steps share the locals above by reference, and each relies on what the earlier ones left
  // there: the register type needs the final TC, the number needs the register type, and the lines
  // need all of them.
  const data::FinPasos fin = data::CorrerPasos(
      {
          // 2-5: motive, kind and side.
          [&] {
            eMotivoStock = util::QuitaCaracteres(eMotivoStock, QStringLiteral("'"));
            // Sales vouchers get their entry only through type 99: "FC" with TipoMov 0 stops here,
            // while "FC" with 99 goes on. The list after this one stops its kinds whatever the
            // type, 99 included.
            if (TipoMov != 99 && vb::IgualAAlgunoSinBlancos(TC, {"FC", "TK", "TKFC", "FP", "NC", "NCP", "ND"})) return sale();
            if (vb::IgualAAlgunoSinBlancos(TC, {"FCC", "FPC", "NCC", "LNCC", "NCCP", "NDC", "LNDC"})) return sale();
            // Types whose motive comes from the configuration, replacing the caller's. Types 3 and
            // 4 share a motive and differ in the side, so the same goods under one and then the
            // other cancel out on the motive's account.
            const struct {
              int tipo;
              const char* clave;
              bool debito;
            } tipos[] = {{1, "MotivoStockRemito", true},
                         {2, "MotivoStockComodato", true},
                         {3, "MotivoStockTransferencias", true},
                         {4, "MotivoStockTransferencias", false},
                         {5, "MotivoStockRecepcionOC", false}};
            for (const auto& t : tipos) {
              if (t.tipo != TipoMov) continue;
              eMotivoStock = Cfg(QString::fromLatin1(t.clave));
              EsDebito = t.debito;
              if (TipoMov == 5) columnaValor = kColPrecioSinIva;
              return true;
            }
            if (TipoMov == 99) {
              // Taken before TC becomes "CMV" and the number is asked for, since those are the
              // caller's own variables and would no longer name the sale. They end up in TC_ORIGEN
              // and CPTE_ORIGEN, which tie the cost entry to its voucher.
              tcOrigen = util::CodigoSQL(vb::Trim(TC), 4);
              cpteOrigen = Suc + Nro + Letra;
              if (vb::IgualAAlgunoSinBlancos(TC, {"FC", "TK", "TKFC", "FP", "ND"})) {
                EsDebito = true;
              } else if (vb::IgualAAlgunoSinBlancos(TC, {"NC", "NCFP"})) {
                EsDebito = false;
              } else {
                return sale();
              }
              TC = QStringLiteral("CMV");
              bool modifica = false;
              // The text left in controlNumero is held back until the last step, which puts it
              // ahead of the inserts, and only if there are any.
              ast::Obtener_Nro_Comprobante(TC, Suc, Nro, Letra, modifica, true, fecha, e.UnidadNegocioActual, false,
                                           &controlNumero);
              return true;
            }
            if (vb::IgualAAlgunoSinBlancos(TC, {"RMC"})) {
              columnaValor = kColPrecioSinIva;
              eMotivoStock = Cfg(QStringLiteral("MotivoStockRecepcionOC"));
              EsDebito = false;
            } else if (vb::IgualAAlgunoSinBlancos(TC, {"IR", "AJP", "SI"})) {
              EsDebito = false;
            } else if (vb::IgualAAlgunoSinBlancos(TC, {"VS", "AJN"})) {
              EsDebito = true;
            } else {
              // For the remaining kinds the side comes from the voucher's sign: a sign of 1 gives
              // EsDebito false, so the motive's account goes to "H" and the stock accounts to "D";
              // any other sign gives the reverse.
              EsDebito = ObtieneSignoComprobante(TC, false) != 1;
            }
            return true;
          },
          // 6: the motive's account and description.
          [&] {
            ado::Recordset rs;
            const bool hay = interno::AbreConFilas(ConsultaMotivoAsientoStock(eMotivoStock, TipoMov), rs);
            if (hay) {
              cuentaMotivo = vb::Trim(util::TextoCampo(util::ValorCampo(
                  rs.Fields(TipoMov == 99 ? QStringLiteral("COSTO_MERCADERIA") : QStringLiteral("CUENTACONTABLE")))));
              detalle = util::TextoCampo(util::ValorCampo(rs.Fields(QStringLiteral("Descripcion"))));
            }
            // Closed before either way out, so a motive that is not found leaves no recordset
            // open.
            db.CierraRecordset(rs);
            if (!hay) return sale();
            // A motive without an account stops the entry. The operator is told only for the cost
            // of a sale; a stock motive without one passes in silence.
            if (cuentaMotivo.isEmpty()) {
              if (TipoMov == 99) {
                ui::Operador::Actual().MsgBox(
                    QStringLiteral("No se puede generar el asiento de Costo de mercaderia!.. no esta configurada la cuenta"),
                    ui::vbInformation + ui::vbOKOnly, QStringLiteral("Aviso al Operador"));
              }
              return sale();
            }
            return true;
          },
          // 7-8: a voucher with an entry already, and the register type.
          [&] {
            QString asiento;
            // The voucher noted in reemplazado_ is let through although it may have an entry
            // already. An empty first part means none is being replaced; the second is compared
            // with branch, number and letter joined.
            const bool reemplazado = !reemplazado_.first.isEmpty() && Igual(vb::Trim(TC), reemplazado_.first) &&
                                     Igual(Suc + Nro + Letra, reemplazado_.second);
            // Asked only for a whole grid. In a row by row run the lines of the earlier rows may
            // already be stored under this same voucher, and the check would refuse the second
            // row.
            if (SoloRegistro == 0 && !reemplazado &&
                ast::NumeroAsientoComprobante(TC, Suc, Nro, Letra, asiento, QString(), true)) {
              ui::Operador::Actual().MsgBox(QStringLiteral("El comprobante ya ha Sido Cargado. Asiento ") + asiento,
                                            ui::vbCritical + ui::vbOKOnly, QStringLiteral("Atencion!!!"));
              return sale();
            }
            tipoReg = ast::ObtieneTipoRegCont(TC);
            if (vb::Trim(tipoReg).isEmpty()) {
              ui::Operador::Actual().MsgBox(QStringLiteral("No se ha informado El Tipo de Registro que generara el Asiento, "
                                                           "corrija esto desde configuracion y vuelva a intentarlo"),
                                            ui::vbCritical + ui::vbOKOnly, QStringLiteral("Atencion!!!"));
              return sale();
            }
            return true;
          },
          // 9: the entry number. Every whole-grid call, and the first row of an immediate run, draw
          // it from the journal of its month, period and register; a number drawn before for the
          // same register by this engine and not stored yet is passed over.
          [&] {
            // Later rows of an immediate run stay in the entry opened by row 1: month, period and
            // number are read from asientoStock_ as it stands.
            if (SoloRegistro > 1) return true;
            const int mes = vb::Month(vb::Variant(fecha));
            // The period of the voucher's date, as the sales entry takes it.
            const QString periodo = QString::number(ModGlobal::ObtienePeriodo(fecha)).trimmed();
            std::int32_t numero =
                ast::ValidaTCRegistraciones(ast::MesOperativo(vb::Variant(mes)), ast::PeriodoContable(vb::Variant(periodo)),
                                            ast::TipoRegistro(tipoReg));
            const bool mismoRegistro = asientoStock_.numero != 0 && asientoStock_.mes == mes &&
                                       asientoStock_.periodo == periodo && Igual(asientoStock_.tipoReg, tipoReg);
            // Example: the last number drawn here was 120 and its entry is not stored. If the
            // journal offers 120 again, this entry takes 121; if it offers 125, it keeps 125. A
            // different month, period or register takes the journal's number as it is.
            if (SoloRegistro == 0 && mismoRegistro && numero <= asientoStock_.numero) numero = asientoStock_.numero + 1;
            asientoStock_ = {numero, mes, periodo, tipoReg};
            return true;
          },
          // 10: the amounts of the articles.
          [&] {
            // Rows with the same code add up into one article. With quantities 2 and 3 at a value
            // of 10, the code ends with 50.
            PosicionesPorTexto posiciones;  // of `articulos`, by code (those of an earlier try too)
            for (size_t i = 0; i < articulos.size(); ++i) posiciones.Agrega(articulos[i].codigo, static_cast<int>(i));
            const auto agrega = [&](int fila) {
              const QString codigo = util::CodigoSQL(vb::Trim(Grid.TextMatrix(fila, kColCodigo)), 25);
              const vb::Currency importe = util::TextoAImporte(Grid.TextMatrix(fila, kColCantidad)) *
                                           util::TextoAImporte(Grid.TextMatrix(fila, columnaValor));
              const std::vector<int> ya = posiciones.Busca(codigo);
              if (!ya.empty()) {
                Importe& a = articulos[static_cast<size_t>(ya.front())];
                a.importe = a.importe + importe;
                return;
              }
              // The position is noted before the push, while the size of the list is still the
              // index the new article will get.
              posiciones.Agrega(codigo, static_cast<int>(articulos.size()));
              articulos.push_back({codigo, importe});
            };
            if (SoloRegistro == 0) {
              // Row 0 is passed over, so a grid with that row alone yields no article and the step
              // stops the run.
              for (int fila = 1; fila < Grid.Rows(); ++fila) agrega(fila);
            } else {
              agrega(SoloRegistro);
            }
            return !articulos.empty() || sale();
          },
          // 11: the stock accounts of the articles, read in one query (the one the stock run
          // read its articles with), taken in the order of the accounts.
          [&] {
            QStringList codigos;
            // Codes are matched to the query's rows in trimmed form, because the idarticulo read
            // back is trimmed as well; the padded code is the one sent to the query.
            PosicionesPorTexto enCodigos, porCodigo;  // the codes listed; the articles by trimmed code
            for (size_t i = 0; i < articulos.size(); ++i) {
              const Importe& a = articulos[i];
              porCodigo.Agrega(vb::Trim(a.codigo), static_cast<int>(i));
              // An article with a blank code is never asked for, so its amount reaches no account
              // and no total.
              if (vb::Trim(a.codigo).isEmpty() || !enCodigos.Busca(a.codigo).empty()) continue;
              enCodigos.Agrega(a.codigo, static_cast<int>(codigos.size()));
              codigos << a.codigo;
            }
            struct Fila {
              QString codigo, cuenta;
            };
            std::vector<Fila> filas;
            if (!codigos.isEmpty()) {
              ado::Recordset rs;
              QString texto = stock::ConsultaArticulos(codigos);
              db.AbrirRecordset(texto, rs);
              // The state is checked before Eof so that a query that left the recordset closed
              // simply gives no rows.
              while (rs.State() != ado::adStateClosed && !rs.Eof()) {
                const QString cuenta = vb::Trim(util::TextoCampo(util::ValorCampo(rs.Fields(QStringLiteral("cuentacontableC")))));
                // An article without a stock account has no line.
                if (!cuenta.isEmpty()) {
                  filas.push_back({vb::Trim(util::TextoCampo(util::ValorCampo(rs.Fields(QStringLiteral("idarticulo"))))), cuenta});
                }
                rs.MoveNext();
              }
              db.CierraRecordset(rs);
            }
            // This order fixes the order of the lines in the entry. The sort is stable, so
            // articles on the same account stay as the query gave them.
            std::stable_sort(filas.begin(), filas.end(), [](const Fila& a, const Fila& b) {
              return a.cuenta.compare(b.cuenta, Qt::CaseInsensitive) < 0;
            });
            for (const Fila& f : filas) {
              vb::Currency importe;
              for (const int i : porCodigo.Busca(f.codigo)) {
                importe = importe + articulos[static_cast<size_t>(i)].importe;
              }
              bool hallada = false;
              // One line per account: articles whose accounts are equal letter case aside are
              // added together.
              for (Importe& c : cuentas) {
                if (Igual(c.codigo, f.cuenta)) {
                  c.importe = c.importe + importe;
                  hallada = true;
                }
              }
              if (!hallada) cuentas.push_back({f.cuenta, importe});
            }
            // The total is summed from the accounts, not from the articles, so both sides of the
            // entry match. With articles of 100 and 50 on one account and another of 30 with no
            // account, the account gets 150 and the motive 150, not 180.
            for (const Importe& c : cuentas) total = total + c.importe;
            return true;
          },
          // 12-14: the lines.
          [&] {
            QStringList sentencias;
            const QString ladoMotivo = EsDebito ? QStringLiteral("D") : QStringLiteral("H");
            const QString ladoCuentas = EsDebito ? QStringLiteral("H") : QStringLiteral("D");
            const QString fechaHora = vb::Format(vb::Variant(vb::Now()), QStringLiteral("dd/mm/yyyy hh:mm:ss"));
            const QString caja = util::CodigoSQL(vb::Trim(e.CajaActual), 4);
            const QString unegocio = e.UnidadNegocioActual;
            // Writes one line, as an insert or as an addition to a stored line. The caller passes
            // the amount without sign and has already chosen the side; zero amounts are dropped
            // here.
            const auto escribe = [&](const QString& cuenta, std::int16_t numeroLinea, vb::Currency importe,
                                     const QString& lado) {
              if (!(importe > vb::Currency())) return;
              ModGlobal::ListaCamposSQL& campos = ModGlobal::EstadoComun::Actual().CamposSQL;
              // The field list is shared state of the program, so it is emptied first; fields left
              // by another statement would otherwise enter this insert.
              campos.Vaciar();
              campos.Agregar(QStringLiteral("Cuenta"), lit(cuenta));
              campos.Agregar(QStringLiteral("Secuencia"), lit(QString::number(numeroLinea)));
              campos.Agregar(QStringLiteral("Mes_Operativo"), lit(QString::number(asientoStock_.mes)));
              campos.Agregar(QStringLiteral("[Numero Asiento]"), lit(QString::number(asientoStock_.numero)));
              campos.Agregar(QStringLiteral("Fecha"), lit(fecha));
              campos.Agregar(QStringLiteral("FechaSubDiario"), lit(fecha));
              campos.Agregar(QStringLiteral("Detalle"), lit(detalle));
              campos.Agregar(QStringLiteral("TC"), lit(TC));
              campos.Agregar(QStringLiteral("SUCURSAL"), lit(Suc));
              campos.Agregar(QStringLiteral("NUMERO"), lit(Nro));
              campos.Agregar(QStringLiteral("LETRA"), lit(Letra));
              campos.Agregar(QStringLiteral("PERIODO"), lit(asientoStock_.periodo));
              campos.Agregar(QStringLiteral("Tipo_Reg"), lit(tipoReg));
              campos.Agregar(QStringLiteral("[DEBE-HABER]"), lit(lado));
              campos.Agregar(QStringLiteral("FechaHora_Grabacion"), lit(fechaHora));
              campos.Agregar(QStringLiteral("USUARIO_LOGEADO"), lit(e.UsuarioActual));
              campos.Agregar(QStringLiteral("Importe"), db.SQLValue(vb::Variant(importe), QStringLiteral("@")));
              campos.Agregar(QStringLiteral("Moneda"), QStringLiteral("'   1'"));
              campos.Agregar(QStringLiteral("Cotizacion"), QStringLiteral("1"));
              // The header fields repeat on each line: the total keeps its sign here, unlike
              // Importe, which is always above zero.
              campos.Agregar(QStringLiteral("CABImporte"), db.SQLValue(vb::Variant(total), QStringLiteral("@")));
              campos.Agregar(QStringLiteral("CABCuenta"), lit(vb::Trim(cuentaMotivo)));
              campos.Agregar(QStringLiteral("CABNombre"), lit(eMotivoStock));
              // A unit that reads "Null" goes in bare, as the SQL keyword; quoted, it would be
              // stored as a text. A blank cash desk becomes NULL in the same way.
              campos.Agregar(QStringLiteral("Unegocio"), Igual(unegocio, QStringLiteral("Null")) ? unegocio : lit(unegocio));
              campos.Agregar(QStringLiteral("IdCajas"), caja.isEmpty() ? QStringLiteral("NULL") : lit(caja));
              if (TipoMov == 99) {
                campos.Agregar(QStringLiteral("TC_ORIGEN"), lit(tcOrigen));
                campos.Agregar(QStringLiteral("CPTE_ORIGEN"), lit(cpteOrigen));
              }
              QString sentencia = QStringLiteral("INSERT INTO MV_ASIENTOS ");
              // In a row by row run a later row may fall on an account and side that already have
              // a line. With 200 stored by row 1 and 50 from row 2, the result is an UPDATE adding
              // 50, not a second line. This depends on the statements of each row being run before
              // the next call.
              if (SoloRegistro != 0) {
                const QString condicion = QStringLiteral(" WHERE TC = ") + lit(util::CodigoSQL(vb::Trim(TC), 4)) +
                                          QStringLiteral(" AND SUCURSAL = ") + lit(Suc) + QStringLiteral(" AND NUMERO = ") +
                                          lit(Nro) + QStringLiteral(" AND LETRA = ") + lit(Letra) +
                                          QStringLiteral(" AND CUENTA = ") + lit(cuenta) +
                                          QStringLiteral(" AND [DEBE-HABER] = ") + lit(lado);
                ado::Recordset rs;
                const bool existe =
                    interno::AbreConFilas(QStringLiteral("SELECT * FROM MV_ASIENTOS  with(nolock) ") + condicion, rs);
                db.CierraRecordset(rs);
                if (existe) {
                  // The fields gathered for the insert are not used by the UPDATE, so the shared
                  // list is left empty.
                  campos.Vaciar();
                  sentencias << QStringLiteral("UPDATE MV_ASIENTOS SET IMPORTE = IMPORTE + ") +
                                    db.SQLValue(vb::Variant(importe), QStringLiteral("@")) + condicion;
                  return;
                }
              }
              ModGlobal::ArmaInsertSQL(sentencia, campos, true);
              sentencias << sentencia;
              // The caller may pass no register of numbers. The number is noted only when a new
              // line is inserted, not when a stored one is increased.
              if (NumerosTomados) {
                NumerosTomados->Asiento(QString::number(asientoStock_.mes), asientoStock_.periodo, tipoReg,
                                        QString::number(asientoStock_.numero));
              }
            };
            // A negative amount is written without sign on the opposite side. With EsDebito true
            // and accounts of 100 and -180, the total is -80: the motive gets 80 on "H", the first
            // account 100 on "H" and the second 180 on "D", so each side sums 180.
            escribe(cuentaMotivo, linea, total < vb::Currency() ? vb::Currency() - total : total,
                    total < vb::Currency() ? ladoCuentas : ladoMotivo);
            for (const Importe& c : cuentas) {
              // The number advances even if the line is then dropped for a zero amount, so
              // Secuencia may have gaps but no repeats within the entry.
              ++linea;
              const bool negativo = c.importe < vb::Currency();
              escribe(c.codigo, linea, negativo ? vb::Currency() - c.importe : c.importe, negativo ? ladoMotivo : ladoCuentas);
            }
            if (!sentencias.isEmpty() && !controlNumero.isEmpty()) resultado += controlNumero;
            // Each statement is preceded by a line break, so without a control text the result
            // begins with one.
            for (const QString& s : sentencias) resultado += QStringLiteral("\r\n") + s;
            // The caller gets the next free number: starting at 1 with two accounts, the lines are
            // 1, 2 and 3 and Secuencia returns 4.
            Secuencia = static_cast<std::int16_t>(linea + 1);
            return true;
          },
      },
      ManejadorDb(QStringLiteral("GenerarAsientoStock")));
  // An abandoned run discards whatever text was built. After a stop by "sale" the text is still
  // empty, since only the last step adds to it and that step never stops the run.
  if (salir || fin == data::FinPasos::Abandonados) return fin == data::FinPasos::Abandonados ? QString() : resultado;
  return resultado;
}

}  // namespace voucher
