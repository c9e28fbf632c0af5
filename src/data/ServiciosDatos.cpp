#include "data/ServiciosDatos.h"

#include <QDir>
#include <QFileInfo>

#include "data/DB_Dll.h"
#include "data/Sinonimos.h"
#include "data/SesionDatos.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"
#include "platform/util/Sistema.h"

namespace data {

DialogoConexion::~DialogoConexion() = default;
VentanaReconexion::~VentanaReconexion() = default;
ServiciosConsultas::~ServiciosConsultas() = default;
ServiciosGenerales::~ServiciosGenerales() = default;

// ---- the basic general routines ------------------------------------------------------------

void ServiciosGenerales::AplicarEstiloFormulario(QObject*, bool&, bool&) {}

void ServiciosGenerales::AsignaIconoFormulario(QObject*) { ui::DoEvents(); }

void ServiciosGenerales::EntrecomillaRuta(const QString& texto, bool bandera) {
  QString ruta = texto;
  if (ruta.contains(QLatin1Char(' ')) && !ruta.contains(QLatin1Char('"'))) ruta = QLatin1Char('"') + ruta + QLatin1Char('"');
  util::EjecutaShell(0, QStringLiteral("open"), ruta, QString(), QString(), bandera ? 6 : 1);
}

bool ServiciosGenerales::ExisteArchivo(const QString& ruta) {
  const QFileInfo info(ruta);
  if (info.isFile()) return true;
  // Names are found without regard to letter case.
  const QDir carpeta = info.dir();
  if (!carpeta.exists()) return false;
  for (const QString& nombre : carpeta.entryList(QDir::Files | QDir::Hidden)) {
    if (nombre.compare(info.fileName(), Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

void ServiciosGenerales::CartelInicio(const QString&, bool) {}

void ServiciosGenerales::CartelMostrar(bool&, const QString&, const QString&, const QString&) { ui::DoEvents(); }

void ServiciosGenerales::CartelCerrar() {}

void ServiciosGenerales::AgregaCampo(const QString& campo, QString& valor, const QString& marca, bool reiniciar) {
  if (reiniciar) campos_.clear();
  valor.remove(QLatin1Char('\''));
  const QString literal = valor.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0
                              ? QStringLiteral("NULL")
                              : SesionDatos::Actual().DbDllPrincipal().SQLValue(vb::Variant(valor), marca);
  campos_.emplace_back(campo, literal);
}

void ServiciosGenerales::ArmaSentenciaSQL(QStringList& script, const QString& tabla, bool actualizar,
                                          const QString& condicion, bool conservarLista) {
  QString sql;
  if (actualizar) {
    QStringList pares;
    for (const auto& [c, v] : campos_) pares << c + QStringLiteral(" = ") + v;
    // A blank condition leaves " WHERE " alone, which the server refuses: an UPDATE built here
    // never touches every row by omission.
    const QString donde = Contiene(condicion, QStringLiteral("WHERE")) ? QStringLiteral(" ") : QStringLiteral(" WHERE ");
    sql = QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + pares.join(QLatin1Char(',')) + donde + condicion;
  } else {
    sql = QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" ");
    const bool vaciar = false;
    ArmaInsertSQL(sql, vaciar);
  }
  if (!script.isEmpty() && script.last().isEmpty()) {
    script.last() = sql;
  } else {
    script << sql;
  }
  script << QString();
  if (!conservarLista) campos_.clear();
}

void ServiciosGenerales::ArmaInsertSQL(QString& texto, bool vaciarLista) {
  QStringList columnas;
  QStringList literales;
  for (const auto& [c, v] : campos_) {
    columnas << c;
    literales << v;
  }
  texto += QStringLiteral("(") + columnas.join(QLatin1Char(',')) + QStringLiteral(")") + QStringLiteral(" VALUES (") +
           literales.join(QLatin1Char(',')) + QStringLiteral(")");
  if (vaciarLista) campos_.clear();
}

void ServiciosGenerales::GActualizarDatoScript(const QStringList& script, bool& fallo, bool mostrarError) {
  DB_Dll& db = SesionDatos::Actual().DbDllPrincipal();
  QStringList sentencias;
  for (const QString& s : script) {
    if (!s.trimmed().isEmpty()) sentencias << s;
  }
  QString texto = QStringLiteral("BEGIN TRANSACTION ") + sentencias.join(QStringLiteral("\r\n"));
  long filas = 0;
  db.EjecutaConsultaSQL(texto, filas);
  if (db.gCnn.Errors().Count() > 0) {
    const QString explicacion = db.gCnn.Errors().Item(0).Description();
    db.EjecutaConsultaSQL(QStringLiteral("ROLLBACK TRANSACTION"));
    fallo = true;
    if (mostrarError) ui::Operador::Actual().MsgBox(explicacion, ui::vbCritical, QStringLiteral("Aviso al Operador!"));
    return;
  }
  db.EjecutaConsultaSQL(QStringLiteral("COMMIT TRANSACTION"));
  if (db.gCnn.Errors().Count() > 0) {
    fallo = true;
    if (mostrarError) {
      ui::Operador::Actual().MsgBox(db.gCnn.Errors().Item(0).Description(), ui::vbCritical,
                                    QStringLiteral("Aviso al Operador!"));
    }
  }
}

QString ServiciosGenerales::FmtFecha() const { return QStringLiteral("dd/mm/yy"); }
QString ServiciosGenerales::FmtHora() const { return QStringLiteral("hh:mm"); }
QString ServiciosGenerales::FmtFechaHora() const { return QStringLiteral("dd/mm/yy hh:mm"); }

void ServiciosConsultas::CreaMascaraConsultas() {}

// ---- the registry --------------------------------------------------------------------------

ServiciosDatos& ServiciosDatos::Actual() {
  static ServiciosDatos servicios;
  return servicios;
}

ServiciosGenerales& ServiciosDatos::Generales() {
  if (!generales_) generales_ = std::make_shared<ServiciosGenerales>();
  return *generales_;
}

ServiciosConsultas& ServiciosDatos::Consultas() {
  if (!consultas_) consultas_ = std::make_shared<ServiciosConsultas>();
  return *consultas_;
}

void ServiciosDatos::Reset() {
  fabricaDialogoConexion = nullptr;
  fabricaVentanaReconexion = nullptr;
  generales_.reset();
  consultas_.reset();
}

}  // namespace data
