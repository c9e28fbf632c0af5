// The storing pass of the saved control values.
#include <algorithm>
#include <exception>
#include <functional>
#include <optional>

#include "common/forms/UltimosValores.h"
#include "common/sql/EstadoComun.h"
#include "common/sql/Scripts.h"
#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"

namespace ModGlobal {

namespace {

const QString kTabla = QStringLiteral("TA_CONFIG_FORM");

data::DB_Dll& Principal() { return EstadoComun::Actual().Servicios().DbDllPrincipal(); }

QString Texto(bool valor) { return valor ? QStringLiteral("True") : QStringLiteral("False"); }

// The element 0 of "Txtfields" bound to a code or an id field is the record's key, not a value
// the operator chose.
bool EsClaveDeTxtfields(const forms::ControlFormulario& control, const QString& dataField) {
  if (control.Nombre().trimmed().compare(QLatin1String("Txtfields"), Qt::CaseInsensitive) != 0) return false;
  if (control.Indice() != std::optional<int>(0)) return false;
  const QString campo = dataField.trimmed();
  return util::EstaEnLista(campo, {QStringLiteral("Codigo"), QStringLiteral("Cuenta")}) ||
         campo.startsWith(QLatin1String("ID"), Qt::CaseInsensitive);
}

// One storing pass: its key texts, its working values and the rows gathered.
class Pase {
 public:
  Pase(const QString& formulario, const QString& usuario, const QString& only)
      : formulario_(formulario), usuario_(usuario), only_(only) {}

  QString tipo;
  QString nombre;
  QString dataField;

  // Gathers one row; a property the control fails to give is left out.
  void Fila(const QString& propiedad, const std::function<QString()>& valor) {
    if (!only_.isEmpty() && only_.compare(tipo, Qt::CaseInsensitive) != 0 &&
        only_.compare(nombre, Qt::CaseInsensitive) != 0) {
      return;
    }
    QString texto;
    try {
      texto = valor();
    } catch (const std::exception&) {
      // A property the control cannot give is simply not stored; the other rows of the pass still are.
      return;
    }
    filas_.push_back({formulario_, usuario_, util::RecortaTexto(tipo, kAnchoClaveConfig),
                      util::RecortaTexto(nombre, kAnchoClaveConfig), util::RecortaTexto(propiedad, kAnchoClaveConfig),
                      util::RecortaTexto(dataField, kAnchoClaveConfig), texto});
  }

  void Control(forms::ControlFormulario& control, bool guardaListas);
  void Ventana(const forms::VentanaFormulario& ventana);

  std::vector<FilaConfigForm>& filas() { return filas_; }

 private:
  void Empieza(const forms::ControlFormulario& control) {
    tipo = control.TipoObjeto();
    nombre = control.Nombre();
  }

  QString formulario_;
  QString usuario_;
  QString only_;
  std::vector<FilaConfigForm> filas_;
};

void Pase::Control(forms::ControlFormulario& control, bool guardaListas) {
  const QString clase = control.TipoObjeto();
  if (forms::EsClase(clase, forms::kTextBox)) {
    Empieza(control);
    dataField = control.DataField();
    if (control.OcultaTexto() || EsClaveDeTxtfields(control, dataField)) return;
    Fila(QStringLiteral("Text"), [&] { return control.Text(); });
  } else if (forms::EsClase(clase, forms::kCheckBox)) {
    Empieza(control);
    const std::optional<int> indice = control.Indice();
    dataField = indice ? QString::number(*indice) : control.DataField();
    Fila(QStringLiteral("Value"), [&] { return vb::CStr(control.Value()); });
  } else if (forms::EsClase(clase, forms::kOptionButton)) {
    Empieza(control);
    const std::optional<int> indice = control.Indice();
    dataField = indice ? QString::number(*indice) : control.Nombre();
    Fila(QStringLiteral("Value"), [&] { return Texto(vb::CBool(control.Value())); });
  } else if (forms::EsClase(clase, forms::kComboBox)) {
    Empieza(control);
    dataField = control.DataField();
    Fila(QStringLiteral("ListIndex"), [&] { return QString::number(control.ListIndex()); });
  } else if (forms::EsClase(clase, forms::kListBox)) {
    if (!guardaListas) return;
    Empieza(control);
    dataField = control.DataField();
    const int cantidad = control.ListCount();
    for (int i = 0; i < cantidad; ++i) {
      Fila(QStringLiteral("List"), [&] { return control.List(i); });
      Fila(QStringLiteral("Selected"), [&] { return Texto(control.Selected(i)); });
    }
  } else if (forms::EsClase(clase, forms::kListView)) {
    Empieza(control);
    const int columnas = control.ColumnHeaders();
    for (int i = 0; i < columnas; ++i) {
      dataField = control.ColumnHeaderText(i);
      Fila(QStringLiteral("ColWidth"), [&] { return QString::number(control.ColumnHeaderWidth(i)); });
    }
    for (int i = 0; i < columnas; ++i) {
      dataField = control.ColumnHeaderText(i);
      Fila(QStringLiteral("ColPosition"), [&] { return QString::number(control.ColumnHeaderPosition(i)); });
    }
  } else if (forms::EsClase(clase, forms::kTQDBGrid)) {
    Empieza(control);
    dataField.clear();
    forms::GrillaPaginada& grilla = control.Paginada();
    Fila(QStringLiteral("PageSize"), [&] { return grilla.PageSize(); });
    Fila(QStringLiteral("CamposSel"), [&] { return grilla.CamposSel(); });
    const ui::FlexGrid& interna = grilla.MsFlexGrid();
    const int columnas = interna.Cols();
    for (int c = 0; c < columnas; ++c) {
      Fila(QStringLiteral("ColWidth"),
           [&] { return c == columnas - 1 ? QStringLiteral("0") : QString::number(interna.ColWidth(c)); });
    }
  }
}

void Pase::Ventana(const forms::VentanaFormulario& ventana) {
  tipo = ventana.Nombre();
  nombre = ventana.Nombre();
  Fila(QStringLiteral("Top"), [&] { return QString::number(ventana.Top()); });
  Fila(QStringLiteral("Left"), [&] { return QString::number(ventana.Left()); });
  Fila(QStringLiteral("Width"), [&] { return QString::number(ventana.Width()); });
  Fila(QStringLiteral("Height"), [&] { return QString::number(ventana.Height()); });
}

QString Literal(const data::DB_Dll& db, const QString& texto) { return db.SQLValue(vb::Variant(texto)); }

QString Insert(const data::DB_Dll& db, const std::vector<FilaConfigForm>& filas, size_t desde, size_t hasta) {
  QString sql = QStringLiteral("INSERT INTO ") + kTabla +
                QStringLiteral(" (FORMULARIO, USUARIO, TIPOOBJETO, NOMBRE, PROPIEDAD, DATAFIELD, VALOR) VALUES ");
  for (size_t i = desde; i < hasta; ++i) {
    const FilaConfigForm& f = filas[i];
    if (i > desde) sql += QLatin1Char(',');
    sql += QLatin1Char('(') + Literal(db, f.Formulario) + QLatin1Char(',') + Literal(db, f.Usuario) +
           QLatin1Char(',') + Literal(db, f.TipoObjeto) + QLatin1Char(',') + Literal(db, f.Nombre) +
           QLatin1Char(',') + Literal(db, f.Propiedad) + QLatin1Char(',') + Literal(db, f.DataField) +
           QLatin1Char(',') + Literal(db, f.Valor) + QLatin1Char(')');
  }
  return sql;
}

}  // namespace

QString FormularioConfig(const QString& NombreVentana, const QString& OtrosParametros) {
  return util::RecortaTexto(NombreVentana + OtrosParametros, kAnchoFormulario);
}

QString UsuarioConfig(const QString& OtrosParametros) {
  if (OtrosParametros.contains(QLatin1Char('@'))) return QString();
  return util::RecortaTexto(data::SesionDatos::Actual().UsuarioActual, kAnchoClaveConfig);
}

QString ClaveConfigForm(const QString& TipoObjeto, const QString& Nombre, const QString& DataField,
                        const QString& Propiedad) {
  return TipoObjeto.trimmed().toUpper() + QLatin1Char('|') + Nombre.trimmed().toUpper() + QLatin1Char('|') +
         DataField.trimmed().toUpper() + QLatin1Char('|') + Propiedad.trimmed().toUpper();
}

std::vector<FilaConfigForm> FilasUltimosValores(forms::VentanaFormulario& Ventana, const QString& OtrosParametros,
                                                const QString& OnlyObjectName, bool GuardaListas) {
  Pase pase(FormularioConfig(Ventana.Nombre(), OtrosParametros), UsuarioConfig(OtrosParametros), OnlyObjectName);
  for (forms::ControlFormulario* control : Ventana.Controles()) {
    try {
      pase.Control(*control, GuardaListas);
    } catch (const std::exception&) {
      // A control that cannot be read is passed over; the rows it gave before stay.
    }
  }
  if (OtrosParametros.isEmpty()) pase.Ventana(Ventana);
  return std::move(pase.filas());
}

QStringList SentenciasUltimosValores(forms::VentanaFormulario& Ventana, const QString& OtrosParametros,
                                     const QString& OnlyObjectName, bool GuardaListas) {
  const data::DB_Dll& db = Principal();
  const QString formulario = FormularioConfig(Ventana.Nombre(), OtrosParametros);
  const QString usuario = UsuarioConfig(OtrosParametros);

  QString borra = QStringLiteral("DELETE FROM ") + kTabla + QStringLiteral(" WHERE FORMULARIO = ") +
                  Literal(db, formulario) + QStringLiteral(" AND USUARIO = ") + Literal(db, usuario);
  if (!OnlyObjectName.isEmpty()) {
    // The rows the pass writes are those whose name or class is the text: the same ones go first,
    // so that repeated passes never pile rows up.
    const QString only = Literal(db, util::RecortaTexto(OnlyObjectName, kAnchoClaveConfig));
    borra += QStringLiteral(" AND (NOMBRE = ") + only + QStringLiteral(" OR TIPOOBJETO = ") + only + QLatin1Char(')');
  }
  QStringList sentencias{borra};

  const std::vector<FilaConfigForm> filas = FilasUltimosValores(Ventana, OtrosParametros, OnlyObjectName, GuardaListas);
  for (size_t desde = 0; desde < filas.size(); desde += kFilasPorInsert) {
    sentencias << Insert(db, filas, desde, std::min(filas.size(), desde + kFilasPorInsert));
  }
  return sentencias;
}

void GuardaUltimosValoresDB(forms::VentanaFormulario& Ventana, const QString& OtrosParametros,
                            const QString& OnlyObjectName, bool GuardaListas) {
  // What the restores kept may no longer be what the table holds, whether the pass succeeds or not.
  OlvidaUltimosValoresLeidos();
  try {
    const QStringList sentencias = SentenciasUltimosValores(Ventana, OtrosParametros, OnlyObjectName, GuardaListas);
    data::DB_Dll& db = Principal();
    const data::SinMensajesDb silencio(db);
    bool fallido = false;
    long numero = 0;
    QString script;
    QString texto;
    GActualizarDatoScript(sentencias, fallido, numero, false, false, script, texto, false);
  } catch (const std::exception&) {
    // Nothing reaches the operator or the caller.
  }
}

}  // namespace ModGlobal
