// The supplier by tax id, the digits of a text and the province code of the register's province.
#include <QStringList>
#include <exception>

#include "customers/AltaCuenta.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"

namespace customers {

// Keeps only the characters 0 to 9, so "20-12345678-3" gives "20123456783". A text without digits
// gives an empty string, which BuscarCodigoProveedor takes as having no tax id to search for.
QString SoloDigitos(const QString& texto) {
  QString r;
  for (QChar c : texto)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) r += c;
  return r;
}

// Searches by number first and by name only when the number is empty or finds no row. The result
// is CODIGO as stored, untrimmed; it is empty, with `datos` left alone, when neither search finds
// a row.
QString BuscarCodigoProveedor(const QString& razonSocial, const QString& nroDocumento, DatosProveedor& datos) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  // Fills a local copy and assigns it whole, so a read that throws halfway through the fields does
  // not leave `datos` half written.
  const auto toma = [&] {
    const auto t = [&](const char* c) { return util::TextoCampo(rs.Fields(QString::fromLatin1(c))); };
    DatosProveedor d;
    d.Nombre = t("RAZON_SOCIAL").trimmed();
    d.TipoDoc = t("DOCUMENTO_TIPO").trimmed();
    d.NumeroDoc = t("NUMERO_DOCUMENTO").trimmed();
    d.Direccion = t("Calle").trimmed() + QLatin1Char(' ') + t("Numero");
    d.Localidad = t("Localidad").trimmed();
    d.CP = t("CPostal").trimmed();
    d.prov = t("Provincia");
    d.CondicionIva = t("Iva");
    datos = d;
    return t("CODIGO");
  };
  try {
    const QString digitos = SoloDigitos(nroDocumento);
    if (!digitos.isEmpty()) {
      // The stored number is stripped of its separators inside the query, because the digits alone
      // would not equal a value kept as "20-12345678-3".
      maestros::Abrir(db,
                      QStringLiteral("SELECT TOP 1 * FROM Vt_Proveedores WHERE REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE("
                                     "NUMERO_DOCUMENTO,'-',''),'.',''),',',''),' ',''),'/',''),'_','') = ") +
                          db.SQLValue(vb::Variant(digitos)),
                      rs);
      if (maestros::HayFila(rs)) {
        const QString codigo = toma();
        db.CierraRecordset(rs);
        return codigo;
      }
      // The same recordset serves the name search below, so it is closed before it is opened
      // again.
      db.CierraRecordset(rs);
    }
    const QString nombre = razonSocial.trimmed();
    // Without this return the pattern would be "%%", which matches any supplier that has a name.
    if (nombre.isEmpty()) return QString();
    maestros::Abrir(db, QStringLiteral("SELECT TOP 1 * FROM Vt_Proveedores WHERE RAZON_SOCIAL LIKE ") +
                            db.SQLValue(vb::Variant(QLatin1Char('%') + nombre + QLatin1Char('%'))),
                    rs);
    const QString codigo = maestros::HayFila(rs) ? toma() : QString();
    db.CierraRecordset(rs);
    return codigo;
  } catch (const std::exception&) {  // a failed search finds nothing; the caller asks the register instead
    db.CierraRecordset(rs);
    return QString();
  }
}

namespace {

// `codigo` is the code looked for in TA_ESTADOS, `registro` the number the register uses for the
// same province.
struct Provincia {
  const char* codigo;
  const char* registro;
  const char* nombres;  // separated by "|"
};
// The two numberings differ: Entre Ríos is "2" here and "5" in the register. Accented names are
// also listed without the accent, since the comparison ignores case but not accents.
constexpr Provincia kProvincias[] = {
    {"0", "0", "Ciudad Autónoma de Buenos Aires|Ciudad Autonoma de Buenos Aires|CIUDAD AUTONOMA BUENOS AIRES"},
    {"1", "1", "Buenos Aires"},
    {"2", "5", "Entre Ríos|Entre Rios"},
    {"3", "2", "Catamarca"},
    {"4", "3", "Córdoba|Cordoba"},
    {"5", "4", "Corrientes"},
    {"6", "16", "Chaco"},
    {"7", "17", "Chubut"},
    {"8", "18", "Formosa"},
    {"9", "6", "Jujuy"},
    {"10", "21", "La Pampa"},
    {"11", "8", "La Rioja"},
    {"12", "7", "Mendoza"},
    {"13", "19", "Misiones"},
    {"14", "20", "Neuquén|Neuquen"},
    {"15", "9", "Salta"},
    {"16", "22", "Río Negro|Rio Negro"},
    {"17", "10", "San Juan"},
    {"18", "11", "San Luis"},
    {"19", "13", "Santiago del Estero"},
    {"20", "23", "Santa Cruz"},
    {"21", "12", "Santa Fe"},
    {"22", "14", "Tucumán|Tucuman"},
    {"23", "24", "Tierra del Fuego"},
};

// The TA_ESTADOS code equal to `codigo` without its leading blanks, as stored; empty when none.
bool HayCodigo(data::DB_Dll& db, const QString& codigo) {
  ado::Recordset rs;
  maestros::Abrir(db, QStringLiteral("SELECT CODIGO FROM TA_ESTADOS with(nolock) WHERE LTRIM(CODIGO) = ") +
                          db.SQLValue(vb::Variant(codigo)),
                  rs);
  const bool hay = maestros::HayFila(rs);
  db.CierraRecordset(rs);
  return hay;
}

}  // namespace

QString CodProvincia(const QString& provincia) {
  data::DB_Dll& db = maestros::Principal();
  // A longer text is tried as a TA_ESTADOS description first; one of up to three characters can
  // only be a register number, as no name in the table is that short.
  if (provincia.size() > 3) {
    ado::Recordset rs;
    maestros::Abrir(db, QStringLiteral("SELECT CODIGO FROM TA_ESTADOS with(nolock) WHERE DESCRIPCION = ") +
                            db.SQLValue(vb::Variant(provincia)),
                    rs);
    if (maestros::HayFila(rs)) {
      const QString codigo = util::TextoCampo(rs.Fields(QStringLiteral("CODIGO"))).trimmed();
      db.CierraRecordset(rs);
      return codigo;
    }
    db.CierraRecordset(rs);
  }
  // "5" becomes "2" here. The names are tried only when no number matched.
  QString codigo;
  for (const Provincia& p : kProvincias)
    if (provincia == QLatin1String(p.registro)) codigo = QString::fromLatin1(p.codigo);
  if (codigo.isEmpty()) {
    for (const Provincia& p : kProvincias) {
      for (const QString& n : QString::fromUtf8(p.nombres).split(QLatin1Char('|')))
        if (provincia.compare(n, Qt::CaseInsensitive) == 0) codigo = QString::fromLatin1(p.codigo);
    }
  }
  if (codigo.isEmpty()) return QString();
  // A code is returned only if TA_ESTADOS holds it. LTRIM removes blanks but not zeros, so a
  // single digit is tried again padded: "2", then "02".
  if (HayCodigo(db, codigo)) return codigo;
  if (codigo.size() == 1 && HayCodigo(db, QLatin1Char('0') + codigo)) return QLatin1Char('0') + codigo;
  return QString();
}

}  // namespace customers
