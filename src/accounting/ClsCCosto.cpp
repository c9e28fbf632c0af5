/*
 * Picks out the journal lines whose account carries cost centres and turns their split into
 * MV_ASIENTOSCCOSTO inserts. HayCuentasCC, HayCuentasCC2 and LeeCCosto each start renglones_ over
 * and fill it; SCriptCCosto and SCriptCCosto2 then read it, so a collector has to run first and a
 * second one discards what the first gathered. SCriptCCosto gets its text from a window per line,
 * while SCriptCCosto2 and LeeCCosto build theirs through SentenciaCCosto. That text may carry
 * placeholders, which ActualizaHayCuentasCC2 fills once the entry number is known.
 */
#include "platform/ado/Errors.h"
#include "accounting/ClsCCosto.h"

#include <QRegularExpression>

#include "accounting/LectorInsert.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Ado.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Error.h"
#include "platform/util/Valores.h"
#include "session/ModGlobal.h"

namespace accounting {

bool ClsCCosto::CuentaConCCostos(const QString& cuenta) {
  // Both lookups are made, as the class always made them.
  const bool porCentros = db_->ExisteEnTabla(QStringLiteral("MA_CUENTASCCOSTO"), cuenta.trimmed(), QStringLiteral("CODIGO"));
  const bool porDistribucion =
      db_->ExisteEnTabla(QStringLiteral("MA_CUENTAS"), QString(), QStringLiteral("CODIGO"), nullptr, vb::Variant(8),
                        QStringLiteral("CODIGO=") + db_->SQLValue(vb::Variant(cuenta)) +
                            QStringLiteral(" AND (NOT CC_DIST IS NULL OR CC_DIST<>'')"));
  return porCentros || porDistribucion;
}

std::optional<QSet<QString>> ClsCCosto::CuentasConCCostos(const QStringList& cuentas) {
  QStringList literales;
  QSet<QString> pedidas;
  for (const QString& c : cuentas) {
    const QString cuenta = c.trimmed();
    // Blank and repeated codes are dropped here, so the IN list names each account once: "1101", "
    // 1101 " and "" leave a single literal.
    if (cuenta.isEmpty() || pedidas.contains(cuenta)) continue;
    pedidas.insert(cuenta);
    literales << db_->SQLValue(vb::Variant(cuenta));
  }
  QSet<QString> con;
  // With nothing to ask, the answer is an empty set, which means no account carries centres, and
  // not nullopt, which would send the caller to the single lookups. It also keeps an empty "IN
  // ()", which is not valid SQL, from being sent.
  if (pedidas.isEmpty()) return con;
  const QString en = QStringLiteral(" IN (") + literales.join(QLatin1Char(',')) + QLatin1Char(')');
  bool sabido = true;
  // A failed read is not shown: the accounts are then looked up one by one, and those lookups
  // report their own failures as they always did.
  const bool leido = data::CorrerPaso(
      [&] {
        // The results live outside the step, so they are reset at its start; a repeated run would
        // otherwise keep rows or a doubt from the one before.
        con.clear();
        sabido = true;
        ado::Recordset rs;
        // The same IN list serves both tables, and UNION merges an account found in both. Codes of
        // MA_CUENTASCCOSTO are trimmed in the query because the list holds trimmed codes.
        db_->AbrirRecordset(QStringLiteral("SELECT LTRIM(RTRIM(CODIGO)) AS CODIGO FROM MA_CUENTASCCOSTO with(nolock) "
                                           "WHERE LTRIM(RTRIM(CODIGO))") +
                                en +
                                QStringLiteral(" UNION SELECT CODIGO FROM MA_CUENTAS with(nolock) WHERE CODIGO") + en +
                                QStringLiteral(" AND (NOT CC_DIST IS NULL OR CC_DIST<>'')"),
                            rs);
        // A recordset still closed after the open is raised as an error, so that it ends in
        // nullopt and is not taken for a read without rows.
        if (rs.State() == ado::adStateClosed) throw vb::VbError(ado::adErrObjectClosed, QStringLiteral("MA_CUENTASCCOSTO"));
        while (!rs.Eof()) {
          const QString codigo = vb::CStr(rs.Fields(QStringLiteral("CODIGO")).Value()).trimmed();
          // The set compares exactly, so a row spelt otherwise than asked, such as "ab1" for
          // "AB1", cannot be tied to its account. One such row puts the whole answer in doubt,
          // since leaving it out would report that account as having no centres.
          if (pedidas.contains(codigo)) con.insert(codigo);
          else sabido = false;
          rs.MoveNext();
        }
        db_->CierraRecordset(rs);
        return true;
      },
      [](const data::ErrorCapturado&, int) { return data::Tras::Salir; });
  if (!leido || !sabido) return std::nullopt;
  return con;
}

namespace {

// The restatement of a voucher's entry in its foreign currency, as the save appends it after the
// entry's lines: "update mv_asientos set importe = importe * R, Moneda = '   2', ... WHERE
// (MES_OPERATIVO = m AND [NUMERO ASIENTO] = n AND TIPO_REG = 'r' AND PERIODO = p AND (TC = 't'
// AND SUCURSAL = 's' AND NUMERO = 'n' AND LETRA = 'l'))".
struct Reexpresion {
  double cotizacion = 1;
  QString moneda, asiento, tipoReg, periodo, tc, sucursal, numero, letra;
};

// The pattern is anchored at the start of the sentence but not at its end, and its dot also
// crosses line breaks, so other assignments may stand between Moneda and WHERE. The order of the
// conditions is fixed: a restatement that lists them otherwise is not recognised and leaves the
// lines as they were.
std::optional<Reexpresion> LeeReexpresion(const QString& sentencia) {
  static const QRegularExpression forma(
      QStringLiteral("^\\s*update\\s+mv_asientos\\s+set\\s+importe\\s*=\\s*importe\\s*\\*\\s*([0-9.]+)\\s*,\\s*Moneda\\s*=\\s*'([^']*)'"
                     ".*\\bWHERE\\s*\\(\\s*MES_OPERATIVO\\s*=\\s*\\d+\\s+AND\\s+\\[NUMERO ASIENTO\\]\\s*=\\s*(\\d+)\\s+AND\\s+"
                     "TIPO_REG\\s*=\\s*'((?:[^']|'')*)'\\s+AND\\s+PERIODO\\s*=\\s*(\\d+)\\s+AND\\s*\\(\\s*TC\\s*=\\s*'((?:[^']|'')*)'"
                     "\\s+AND\\s+SUCURSAL\\s*=\\s*'((?:[^']|'')*)'\\s+AND\\s+NUMERO\\s*=\\s*'((?:[^']|'')*)'\\s+AND\\s+"
                     "LETRA\\s*=\\s*'((?:[^']|'')*)'"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch m = forma.match(sentencia);
  if (!m.hasMatch()) return std::nullopt;
  bool ok = false;
  Reexpresion r;
  r.cotizacion = m.captured(1).toDouble(&ok);
  // The pattern accepts any run of digits and points, so "1.2.3" gets this far and is refused
  // here.
  if (!ok) return std::nullopt;
  const auto texto = [&m](int i) { return m.captured(i).replace(QStringLiteral("''"), QStringLiteral("'")).trimmed(); };
  // Unlike the other texts, the currency is not trimmed: its leading blanks belong to the code, as
  // in "   2".
  r.moneda = m.captured(2).replace(QStringLiteral("''"), QStringLiteral("'"));
  r.asiento = m.captured(3);
  r.tipoReg = texto(4);
  r.periodo = m.captured(5);
  r.tc = texto(6);
  r.sucursal = texto(7);
  r.numero = texto(8);
  r.letra = texto(9);
  return r;
}

// Only the left side is trimmed, because LeeReexpresion already trims its texts and takes the
// entry and period as bare digits. Numbers are compared as text, so "007" and "7" count as
// different entries.
bool DelAsiento(const RenglonCCosto& l, const Reexpresion& r) {
  const auto igual = [](const QString& a, const QString& b) { return a.trimmed().compare(b, Qt::CaseInsensitive) == 0; };
  return igual(l.NumeroAsiento, r.asiento) && igual(l.TipoReg, r.tipoReg) && igual(l.Periodo, r.periodo) && igual(l.TC, r.tc) &&
         igual(l.Sucursal, r.sucursal) && igual(l.Numero, r.numero) && igual(l.Letra, r.letra);
}

}  // namespace

bool ClsCCosto::HayCuentasCC(const QStringList& ListaDeSentencias) {
  // Element 0 is a filler, so real lines start at index 1. The loops over renglones_ and the
  // closing size test rely on it.
  renglones_.assign(1, RenglonCCosto{});
  // The journal's rows among the statements, read once for the accounts' lookup and the lines.
  std::vector<InsertLeido> asientos;
  QStringList cuentas;
  for (const QString& sentencia : ListaDeSentencias) {
    for (InsertLeido& ins : LeeInserts(sentencia, QStringLiteral("MV_ASIENTOS"))) {
      // Only inserts that name CUENTA and whose first value is a quoted text are taken as journal
      // lines.
      if (ins.Posicion(QStringLiteral("CUENTA")) == 0 || !ins.PrimerValorTexto()) continue;
      cuentas << ins.Valor(QStringLiteral("CUENTA")).trimmed();
      asientos.push_back(std::move(ins));
    }
  }
  // Every journal account looked up at once; each apart only when that read cannot tell.
  const std::optional<QSet<QString>> conCentros = CuentasConCCostos(cuentas);
  for (const InsertLeido& ins : asientos) {
    RenglonCCosto r;
    r.Cuenta = ins.Valor(QStringLiteral("CUENTA")).trimmed();
    r.Importe = util::TextoAImporte(ins.Valor(QStringLiteral("IMPORTE")));
    // An empty set still counts as an answer and skips the line; only nullopt leads to the single
    // lookup, which is then made per line, even for a repeated account.
    if (conCentros ? !conCentros->contains(r.Cuenta) : !CuentaConCCostos(r.Cuenta)) continue;
    r.Periodo = ins.Valor(QStringLiteral("Periodo")).trimmed();
    r.NumeroAsiento = ins.Valor(QStringLiteral("[NUMERO ASIENTO]")).trimmed();
    r.DebeHaber = ins.Valor(QStringLiteral("[Debe-Haber]")).trimmed();
    r.TipoReg = ins.Valor(QStringLiteral("Tipo_Reg")).trimmed();
    // The currency keeps its blanks ("   1").
    r.Moneda = ins.Valor(QStringLiteral("Moneda"));
    r.Fecha = ins.Valor(QStringLiteral("Fecha")).trimmed();
    r.TC = ins.Valor(QStringLiteral("TC")).trimmed();
    r.Sucursal = ins.Valor(QStringLiteral("Sucursal")).trimmed();
    r.Numero = ins.Valor(QStringLiteral("Numero")).trimmed();
    r.Letra = ins.Valor(QStringLiteral("Letra")).trimmed();
    r.Secuencia = ins.Valor(QStringLiteral("Secuencia")).trimmed();
    renglones_.push_back(std::move(r));
  }
  // A line the list restates afterwards in its voucher's foreign currency is split as it ends:
  // the split adds up to the line's own amount, in the line's money.
  for (const QString& sentencia : ListaDeSentencias) {
    // This pass needs the complete collection, since it looks for the voucher's lines in
    // renglones_. A line of 10 under "importe * 1000" becomes 10000 in the new currency; if two
    // restatements match the same line, the second multiplies the result of the first, as the
    // updates would when run in turn.
    const std::optional<Reexpresion> re = LeeReexpresion(sentencia);
    if (!re) continue;
    for (std::size_t i = 1; i < renglones_.size(); ++i) {
      RenglonCCosto& r = renglones_[i];
      if (!DelAsiento(r, *re)) continue;
      r.Importe = r.Importe * re->cotizacion;
      r.Moneda = re->moneda;
    }
  }
  return renglones_.size() > 1;
}

QString ClsCCosto::SCriptCCosto(bool NumerarSecuencia, const QString& CCostoActual) {
  // The start value tells the windows whether to number: 0 when numbering is wanted, -1 when not.
  // The same member is handed to each window of the run.
  secuencia_ = NumerarSecuencia ? 0 : -1;
  QString resultado;
  for (std::size_t i = 1; i < renglones_.size(); ++i) {
    const RenglonCCosto& r = renglones_[i];
    // One fresh window per journal line.
    std::unique_ptr<VentanaCCosto> w = ventana_();
    w->CargarCcostos(r.Cuenta, r.Importe, QString(), CCostoActual);
    // A line whose window finds no centres adds nothing to the script, not even the line break.
    if (!w->HayCCostos()) continue;
    w->PoneTitulo(r.TC + QLatin1Char(' ') + r.Sucursal + QLatin1Char('-') + r.Numero + QLatin1Char(' ') + r.Letra);
    // The window is shown only if it asks for confirmation; otherwise its split is used as loaded
    // and cannot be cancelled.
    const bool cancelado = w->Pideconfirmacion() ? w->MuestraYCancela() : false;
    if (cancelado) {
      // The word replaces the text gathered so far, so cancelling the third line also drops the
      // inserts of the first two. Callers must compare the result with it before running it as
      // SQL.
      resultado = QStringLiteral("CANCELADO");
      break;
    }
    resultado += QStringLiteral("\r\n") +
                 w->SCriptCCosto(r.Periodo, r.NumeroAsiento, r.DebeHaber, r.TipoReg, r.Moneda, r.Fecha, r.Secuencia,
                                 secuencia_);
  }
  // Back to 0 after a finished or a cancelled run, which is the value ActualizaHayCuentasCC2 then
  // writes for the sequence.
  secuencia_ = 0;
  return resultado;
}

// SentenciaCCosto recognises the two marks by equality and ActualizaHayCuentasCC2 by plain text
// search, so they must stay different from each other, and neither may contain the other.
const QString ClsCCosto::kMarcaAsiento = QStringLiteral("@@@@9999");
const QString ClsCCosto::kMarcaSecuencia = QStringLiteral("@@@@8888");

namespace {

// The next field of a "|"-ended list; the last one without its "|" is taken whole.
QString TomaCampo(QString& lista) {
  // The list is shortened on each call: "1101|250|" gives "1101" and leaves "250|", then gives
  // "250" and leaves nothing. On a used-up list the field is empty, so missing trailing fields
  // read as empty texts.
  const qsizetype i = lista.indexOf(QLatin1Char('|'));
  const QString campo = i < 0 ? lista : lista.left(i);
  lista = i < 0 ? QString() : lista.mid(i + 1);
  return campo;
}

}  // namespace

QString ClsCCosto::SentenciaCCosto(const RenglonCCosto& r, const QString& secuencia) const {
  data::DB_Dll& db = *db_;
  const auto lit = [&](const QString& t) { return db.SQLValue(vb::Variant(t)); };
  // A number stands bare: a placeholder as it is, any other value as the number it reads as.
  const auto numero = [&](const QString& t) {
    // The marks must bypass the number conversion, since they are not numbers and have to reach
    // the text unchanged to be found later.
    return t == kMarcaAsiento || t == kMarcaSecuencia ? t : db.SQLValue(vb::Variant(t), QStringLiteral("@"));
  };
  // MES_OPERATIVO is derived from the line's own date: June gives 6, and a text that is not a date
  // gives 0.
  const int mes = vb::IsDate(vb::Variant(r.Fecha)) ? vb::Month(vb::Variant(r.Fecha)) : 0;
  return QStringLiteral("INSERT INTO MV_ASIENTOSCCOSTO (PERIODO,[NUMERO ASIENTO],[DEBE-HABER],Tipo_Reg,Moneda,Fecha,"
                        "MES_OPERATIVO,CUENTA,SECUENCIA,CCosto,Porcentaje,Importe) VALUES (") +
         lit(r.Periodo) + QLatin1Char(',') + numero(r.NumeroAsiento) + QLatin1Char(',') + lit(r.DebeHaber) +
         QLatin1Char(',') + lit(r.TipoReg) + QLatin1Char(',') + lit(r.Moneda) + QLatin1Char(',') + lit(r.Fecha) +
         QLatin1Char(',') + QString::number(mes) + QLatin1Char(',') + lit(r.Cuenta) + QLatin1Char(',') +
         numero(secuencia) + QLatin1Char(',') + lit(r.CCosto.trimmed()) + QLatin1Char(',') +
         db.SQLValue(vb::Variant(static_cast<double>(r.Porcentaje)), QStringLiteral("@")) + QLatin1Char(',') +
         db.SQLValue(vb::Variant(r.Importe), QStringLiteral("@")) + QLatin1Char(')');
}

bool ClsCCosto::HayCuentasCC2(QString& LineaVariables, const void*, const QString& CCostoActual) {
  renglones_.assign(1, RenglonCCosto{});
  if (LineaVariables.trimmed().isEmpty()) return false;
  RenglonCCosto r;
  r.Cuenta = TomaCampo(LineaVariables).trimmed();
  // The account has already left LineaVariables when this lookup refuses it, while the other eight
  // fields remain; a caller going through several lines has to allow for that.
  if (!CuentaConCCostos(r.Cuenta)) return false;
  // Each TomaCampo call consumes a field, so the order of these statements is the order of the
  // list. Moving one would shift the values of those after it.
  r.Importe = util::TextoAImporte(TomaCampo(LineaVariables));
  r.DebeHaber = TomaCampo(LineaVariables);
  const QString moneda = TomaCampo(LineaVariables);
  // An absent currency becomes "   1", the four-character form with leading blanks.
  r.Moneda = moneda.isEmpty() ? QStringLiteral("   1") : util::CodigoSQL(moneda, 4);
  r.Fecha = TomaCampo(LineaVariables);
  r.TC = TomaCampo(LineaVariables);
  r.Sucursal = TomaCampo(LineaVariables);
  r.Numero = TomaCampo(LineaVariables);
  r.Letra = TomaCampo(LineaVariables);
  // The journal type is not in the list; it is looked up by the voucher type just taken, so r.TC
  // must be set before. When nothing is found, four blanks stand in for it.
  r.TipoReg = vb::CStr(db_->DatosTabla(QStringLiteral("MA_SUBDIARIOSCOMPROBANTES"), r.TC, QStringLiteral("SUBDIARIO"),
                                       QStringLiteral("TC"), vb::Variant(8)))
                  .trimmed();
  if (r.TipoReg.isEmpty()) r.TipoReg = QStringLiteral("    ");
  r.NumeroAsiento = kMarcaAsiento;
  if (!CCostoActual.isEmpty()) {
    // The entry number of the earlier split's first insert.
    const std::vector<InsertLeido> previas = LeeInserts(CCostoActual, QStringLiteral("MV_ASIENTOSCCOSTO"));
    // Reusing the earlier number keeps a repeated split under the same entry. The sequence still
    // gets its mark, so the text needs ActualizaHayCuentasCC2 in either case.
    if (!previas.empty()) r.NumeroAsiento = previas.front().Valor(QStringLiteral("[numero asiento]")).trimmed();
  }
  r.Secuencia = kMarcaSecuencia;
  r.Periodo = QString::number(ModGlobal::Estado().Periodo);
  renglones_.push_back(std::move(r));
  return true;
}

QString ClsCCosto::ActualizaHayCuentasCC2(QString& sTmp, const QString& Asiento) const {
  // The replacement runs over the whole text, quoted values included, and changes the caller's
  // string; the return value is a copy of it.
  sTmp.replace(kMarcaAsiento, Asiento);
  sTmp.replace(kMarcaSecuencia, QString::number(secuencia_));
  return sTmp;
}

QString ClsCCosto::SCriptCCosto2() const {
  QString resultado;
  for (std::size_t i = 1; i < renglones_.size(); ++i) {
    const RenglonCCosto& r = renglones_[i];
    // Of the collectors, LeeCCosto is the one that sets a centre and a percentage; lines with the
    // default 0 are passed over here.
    if (!(r.Porcentaje > 0) || r.CCosto.trimmed().isEmpty()) continue;
    resultado = SentenciaCCosto(r, QString::number(i)) + QStringLiteral("\r\n") + resultado;
  }
  return resultado;
}

QString ClsCCosto::LeeCCosto(const QString& Periodo, const QString& Mes, const QString& Asiento, const QString& Cuenta,
                             const QString& Secuencia, const QString& TipoReg, const QString& TC, const QString& Suc,
                             const QString& Nro, const QString& Letra, const QString& NewNroAsiento,
                             const QString& NewPeriodo, bool BuscaSinSecuencia) {
  // Cleared before reading, so a read that throws or finds nothing leaves no lines of an earlier
  // collection behind.
  renglones_.assign(1, RenglonCCosto{});
  data::DB_Dll& db = *db_;
  // This condition leaves the sequence out on purpose: the first read appends it, and the fallback
  // uses the text as it is.
  const QString linea = QStringLiteral("SELECT * FROM MV_ASIENTOSCCOSTO with(nolock) WHERE PERIODO=") +
                        db.SQLValue(vb::Variant(Periodo)) + QStringLiteral(" AND MES_OPERATIVO=") +
                        db.SQLValue(vb::Variant(Mes), QStringLiteral("@")) + QStringLiteral(" AND [NUMERO ASIENTO]=") +
                        db.SQLValue(vb::Variant(Asiento), QStringLiteral("@")) + QStringLiteral(" AND CUENTA=") +
                        db.SQLValue(vb::Variant(Cuenta)) + QStringLiteral(" AND TIPO_REG=") +
                        db.SQLValue(vb::Variant(TipoReg));
  // The failures of the reads go to the caller, as every failure of these methods.
  const auto lee = [&](const QString& sql) {
    ado::Recordset rs;
    db.AbrirRecordset(sql, rs);
    if (rs.State() == ado::adStateClosed) throw vb::VbError(ado::adErrObjectClosed, QStringLiteral("No se pudo leer MV_ASIENTOSCCOSTO"));
    std::vector<RenglonCCosto> filas;
    while (!rs.Eof()) {
      const auto campo = [&](const char* n) { return rs.Fields(QString::fromLatin1(n)).Value(); };
      const auto texto = [&](const char* n) { return util::TextoCampo(rs.Fields(QString::fromLatin1(n))); };
      RenglonCCosto r;
      r.Cuenta = Cuenta.trimmed();
      r.Importe = util::TextoAImporte(campo("Importe"));
      r.DebeHaber = texto("DEBE-HABER");
      r.Fecha = texto("Fecha");
      r.Moneda = util::CodigoSQL(texto("Moneda"), 4);
      // An empty new number or period means the stored one is kept, so a split can be copied to
      // another entry or rebuilt under its own.
      r.NumeroAsiento = NewNroAsiento.isEmpty() ? texto("NUMERO ASIENTO") : NewNroAsiento;
      r.Periodo = NewPeriodo.isEmpty() ? texto("PERIODO") : NewPeriodo;
      r.TipoReg = texto("Tipo_Reg");
      r.TC = TC;
      r.Sucursal = Suc;
      r.Numero = Nro;
      r.Letra = Letra;
      // Brought to exactly four characters: "12" becomes "12  " and "12345" becomes "1234".
      // SentenciaCCosto trims the padding again when it writes the insert.
      r.CCosto = (texto("CCosto") + QStringLiteral("    ")).left(4);
      r.Porcentaje = static_cast<float>(util::TextoANumero(campo("Porcentaje")));
      filas.push_back(std::move(r));
      rs.MoveNext();
    }
    db.CierraRecordset(rs);
    return filas;
  };
  std::vector<RenglonCCosto> filas =
      lee(linea + QStringLiteral(" AND Secuencia=") + db.SQLValue(vb::Variant(Secuencia), QStringLiteral("@")));
  if (filas.empty()) {
    if (!BuscaSinSecuencia) return QString();
    // Without the sequence, the read can return the splits of several lines of the same account in
    // the entry, and they are all collected together.
    filas = lee(linea);
  }
  QString resultado;
  for (RenglonCCosto& r : filas) {
    // The insert is built before the line is moved into renglones_, since the move leaves r
    // without dependable contents.
    resultado += QLatin1Char('\r') + SentenciaCCosto(r, kMarcaSecuencia) + QLatin1Char('\r');
    renglones_.push_back(std::move(r));
  }
  return resultado;
}

}  // namespace accounting
