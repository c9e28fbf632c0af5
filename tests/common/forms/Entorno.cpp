/*
 * Builds what the form tests run on: a workstation with a known user and a recorded log, a
 * temporary database per engine, and windows of fixed geometry. A test creates the workstation
 * first, then the database, and opens the session's main object on it before calling a routine
 * that saves or restores values. The rows are then read back through the test database object
 * rather than the session's object, so they can be checked even after the session's connection is
 * closed. Rows come back in ID order, which lets tests compare whole lists by position.
 */
#include "Entorno.h"

#include <QVBoxLayout>

#include "common/forms/ServiciosFormularios.h"
#include "data/SesionDatos.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Error.h"

namespace ModGlobal {
// GoogleTest finds this printer by argument-dependent lookup, so it must stay in the namespace of
// the row type; elsewhere a failed comparison would not use it.
void PrintTo(const FilaConfigForm& f, std::ostream* os) {
  *os << "{" << f.Formulario.toStdString() << " | " << f.Usuario.toStdString() << " | " << f.TipoObjeto.toStdString()
      << " | " << f.Nombre.toStdString() << " | " << f.Propiedad.toStdString() << " | " << f.DataField.toStdString()
      << " | " << f.Valor.toStdString() << "}";
}
}  // namespace ModGlobal

namespace formstest {

Entorno::Entorno(const QString& usuario) : qxtest::Puesto(Opciones{.nombreEjecutable = QString(), .sesion = false}) {
  data::SesionDatos::Actual().UsuarioActual = usuario;
  // The recorder captures this object, so it must not be called once the object is gone. The float
  // argument is dropped; step and detail are joined with " | ", the form Lineas relies on.
  forms::ServiciosFormularios::Actual().SetRegistraPerfInicio(
      [this](const QString& paso, float, const QString& detalle) { bitacora << paso + QStringLiteral(" | ") + detalle; });
}

QStringList Entorno::Lineas(const QString& paso) const {
  // For "fin" the prefix is "RecuperaUltimosValoresDB fin | ". Including the separator keeps a
  // step from matching a longer one that begins with the same letters.
  const QString prefijo = QStringLiteral("RecuperaUltimosValoresDB ") + paso + QStringLiteral(" | ");
  QStringList out;
  for (const QString& l : bitacora) {
    if (l.startsWith(prefijo)) out << l.mid(prefijo.size());
  }
  return out;
}

std::unique_ptr<Base> Base::Crear(Motor motor, QString* motivo) {
  qxtest::DefinicionBase d;
  d.esquema = {QStringLiteral("tables/session.sql")};
  d.archivoSqlite = QStringLiteral("f.sqlite");
  d.extraCadena = QStringLiteral("Create=Yes;");
  auto base = qxtest::BaseTemporal::Crear(motor, d, motivo);
  // The wrapper is made only once the database exists, so the other methods can use base_ without
  // a null check.
  if (!base) return nullptr;
  std::unique_ptr<Base> b(new Base());
  b->base_ = std::move(base);
  return b;
}

QString Base::Valor(const QString& sql) const {
  const std::optional<vb::Variant> v = base_->Dato(sql);
  // A query without a result reads as empty text, which Cantidad turns into 0.
  return v ? util::TextoCampo(*v) : QString();
}

std::vector<ModGlobal::FilaConfigForm> Base::Lee(const QString& sql) const {
  std::vector<ModGlobal::FilaConfigForm> filas;
  try {
    ado::RecordsetPtr rs = base_->conexion().Execute(sql);
    // A statement that leaves no open recordset yields no rows instead of an error.
    if (!rs || rs->State() != ado::adStateOpen) return filas;
    // Trailing blanks are cut from the key columns only. VALOR is read as stored, since tests
    // compare texts whose blanks matter.
    const auto t = [&](const char* campo) {
      QString v = util::TextoCampo(rs->Fields(QString::fromLatin1(campo)));
      while (v.endsWith(QLatin1Char(' '))) v.chop(1);
      return v;
    };
    while (!rs->Eof()) {
      filas.push_back({t("FORMULARIO"), t("USUARIO"), t("TIPOOBJETO"), t("NOMBRE"), t("PROPIEDAD"), t("DATAFIELD"),
                       util::TextoCampo(rs->Fields(QStringLiteral("VALOR")))});
      rs->MoveNext();
    }
  } catch (const std::exception& e) {
    // This marks the test as failed without stopping it; the caller receives the rows read before
    // the error.
    ADD_FAILURE() << "check SQL failed: " << sql.toStdString() << "\n" << e.what();
  }
  return filas;
}

namespace {
const QString kColumnas =
    QStringLiteral("SELECT FORMULARIO, USUARIO, TIPOOBJETO, NOMBRE, PROPIEDAD, DATAFIELD, VALOR FROM TA_CONFIG_FORM ");
// Quotes are doubled so that a text stays one literal: D'Alessandro becomes 'D''Alessandro'.
QString Lit(const QString& t) { return QLatin1Char('\'') + QString(t).replace(QLatin1String("'"), QLatin1String("''")) + QLatin1Char('\''); }
}  // namespace

std::vector<ModGlobal::FilaConfigForm> Base::Filas(const QString& formulario, const QString& usuario) const {
  return Lee(kColumnas + QStringLiteral("WHERE FORMULARIO = ") + Lit(formulario) + QStringLiteral(" AND USUARIO = ") +
             Lit(usuario) + QStringLiteral(" ORDER BY ID"));
}

std::vector<ModGlobal::FilaConfigForm> Base::TodasLasFilas() const { return Lee(kColumnas + QStringLiteral("ORDER BY ID")); }

// ID is not given, so the table must supply it; the order of calls then becomes the order in which
// Filas returns the rows.
void Base::Inserta(const ModGlobal::FilaConfigForm& f) const {
  Ejecutar(QStringLiteral("INSERT INTO TA_CONFIG_FORM (FORMULARIO, USUARIO, TIPOOBJETO, NOMBRE, PROPIEDAD, DATAFIELD, "
                          "VALOR) VALUES (") +
           Lit(f.Formulario) + QLatin1Char(',') + Lit(f.Usuario) + QLatin1Char(',') + Lit(f.TipoObjeto) +
           QLatin1Char(',') + Lit(f.Nombre) + QLatin1Char(',') + Lit(f.Propiedad) + QLatin1Char(',') +
           Lit(f.DataField) + QLatin1Char(',') + Lit(f.Valor) + QLatin1Char(')'));
}

data::DB_Dll& Base::AbrirPrincipal() const {
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  // Opening goes through the session's own object, and the reference returned is to that object,
  // so a test can close its connection or read its transaction depth.
  db.OpenServerADODB(false, ado::adUseClient, cadena(), false, false);
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(db.gCnn.State(), ado::adStateOpen);
  return db;
}

ModGlobal::FilaConfigForm Fila(const QString& tipo, const QString& nombre, const QString& propiedad,
                               const QString& dataField, const QString& valor, const QString& formulario,
                               const QString& usuario) {
  // Form and user come last as parameters so that they can have defaults, but first in the row.
  return {formulario, usuario, tipo, nombre, propiedad, dataField, valor};
}

std::unique_ptr<QWidget> Ventana(const QString& nombre) {
  auto w = std::make_unique<QWidget>();
  w->setObjectName(nombre);
  // At 15 twips per pixel this position is left 900 and top 1200, and the size below is 9000 by
  // 6000; expected rows elsewhere depend on these numbers.
  w->move(60, 80);
  w->resize(600, 400);
  return w;
}

GrillaPrueba::GrillaPrueba(QWidget* padre) : QWidget(padre) {
  // The view is a child of this widget, so Qt deletes it along with the grid and the raw pointer
  // needs no cleanup.
  vista = new ui::FlexGridView(this);
  vista->setObjectName(QStringLiteral("MsFlexGrid"));
  auto* caja = new QVBoxLayout(this);
  caja->addWidget(vista);
}

}  // namespace formstest
