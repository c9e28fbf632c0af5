// The restoring pass of the saved control values.
#include <QHash>
#include <algorithm>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "common/forms/ServiciosFormularios.h"
#include "common/forms/UltimosValores.h"
#include "common/sql/EstadoComun.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Hooks.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Dates.h"

namespace ModGlobal {

namespace {

const QString kRutina = QStringLiteral("RecuperaUltimosValoresDB");
const QString kColWidth = QStringLiteral("ColWidth");

float Reloj() { return static_cast<float>(vb::Timer()); }

void Registra(const QString& paso, float desde, const QString& detalle) {
  forms::ServiciosFormularios::Actual().RegistraPerfInicio(kRutina + QLatin1Char(' ') + paso, desde, detalle);
}

QString Numero(int n) { return QString::number(n); }

// The sets read while a LecturaUnicaUltimosValores lives, by connection, FORMULARIO and USUARIO.
struct ConjuntoLeido {
  QHash<QString, QStringList> mapa;
  int filas = 0;
};
struct Leidos {
  int ambitos = 0;
  QHash<QString, ConjuntoLeido> conjuntos;
};
Leidos& LeidosActuales() {
  static Leidos leidos;
  return leidos;
}
QString ClaveConjunto(const data::DB_Dll& db, const QString& formulario, const QString& usuario) {
  return QString::number(reinterpret_cast<quintptr>(db.gCnn.Driver())) + QLatin1Char('|') + db.gDBName.trimmed() +
         QLatin1Char('|') + formulario.trimmed().toUpper() + QLatin1Char('|') + usuario.trimmed().toUpper();
}

class Restauracion {
 public:
  Restauracion(forms::VentanaFormulario& ventana, QString only) : ventana_(ventana), only_(std::move(only)) {}

  // Counters of the call.
  int controles = 0;
  int consultas = 0;
  int valores = 0;
  int errores = 0;
  int filasPrecargadas = 0;

  // Working values.
  QString tipo;
  QString nombre;
  QString dataField;
  QString propiedad;

  // Reads the set into the map; false (with the failure in `fallo`) when it cannot be read.
  bool Precarga(const QString& formulario, const QString& usuario, data::ErrorCapturado& fallo);
  void Control(forms::ControlFormulario& control);
  void Ventana();

 private:
  // The entry of the working key, or nullptr. Controls whose name is not OnlyObjectName are not
  // looked up (the window's own lookups pass `filtro` false).
  const QStringList* Busca(const QString& nombreControl, bool filtro = true) {
    if (filtro && !only_.isEmpty() && only_.compare(nombreControl, Qt::CaseInsensitive) != 0) return nullptr;
    ++consultas;
    const auto it = mapa_.constFind(ClaveConfigForm(tipo, nombre, dataField, propiedad));
    if (it == mapa_.constEnd() || it->isEmpty()) return nullptr;
    ++valores;
    return &*it;
  }
  const QString* Valor(const QString& nombreControl, bool filtro = true) {
    const QStringList* lista = Busca(nombreControl, filtro);
    return lista ? &lista->first() : nullptr;
  }
  // The window's own value: under the data field the last control left, or else under the one
  // the storing pass had (a cell editor takes the data field of the column it edits, so the last
  // control's may differ between the close and the next load). No control bears the window's
  // name, so its rows are the window's whatever their data field.
  const QString* ValorVentana() {
    if (const QString* v = Valor(QString(), false)) return v;
    const QString inicio = ClaveConfigForm(tipo, nombre, QString(), QString()).chopped(1);
    const QString fin = QLatin1Char('|') + propiedad.trimmed().toUpper();
    for (auto it = mapa_.constBegin(); it != mapa_.constEnd(); ++it) {
      if (it.key().startsWith(inicio) && it.key().endsWith(fin) && !it->isEmpty() &&
          it.key().count(QLatin1Char('|')) == 3) {
        ++valores;
        return &it->first();
      }
    }
    return nullptr;
  }
  void Empieza(const forms::ControlFormulario& control, const QString& prop) {
    tipo = control.TipoObjeto();
    nombre = control.Nombre();
    propiedad = prop;
  }
  void VistaLista(forms::ControlFormulario& control);
  void Grilla(forms::ControlFormulario& control);

  forms::VentanaFormulario& ventana_;
  QString only_;
  QHash<QString, QStringList> mapa_;
};

bool Restauracion::Precarga(const QString& formulario, const QString& usuario, data::ErrorCapturado& fallo) {
  data::DB_Dll& db = EstadoComun::Actual().Servicios().DbDllPrincipal();
  Leidos& leidos = LeidosActuales();
  const QString conjunto = ClaveConjunto(db, formulario, usuario);
  if (leidos.ambitos > 0 && db.gCnn.Driver()) {
    const auto it = leidos.conjuntos.constFind(conjunto);
    if (it != leidos.conjuntos.constEnd()) {
      mapa_ = it->mapa;
      filasPrecargadas = it->filas;
      return true;
    }
  }
  const QString sql =
      QStringLiteral("SELECT TIPOOBJETO, NOMBRE, DATAFIELD, PROPIEDAD, VALOR FROM TA_CONFIG_FORM with(nolock) "
                     "WHERE FORMULARIO = ") +
      db.SQLValue(vb::Variant(formulario)) + QStringLiteral(" AND USUARIO = ") + db.SQLValue(vb::Variant(usuario)) +
      QStringLiteral(" ORDER BY ID");
  ado::Recordset rs;
  {
    // The restore never shows anything: the object's own boxes are off while it reads.
    const data::SinMensajesDb silencio(db);
    db.gCnn.Errors().Clear();
    db.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  }
  if (rs.State() != ado::adStateOpen) {
    const ado::Errors& errores = db.gCnn.Errors();
    if (errores.Count() > 0) {
      fallo = data::ErrorCapturado(errores.Item(0).Number(), errores.Item(0).Description());
    } else {
      fallo = data::ErrorCapturado(data::kErrSinConexion, QStringLiteral("No hay conexion con la base de datos."));
    }
    return false;
  }
  try {
    if (!(rs.Bof() && rs.Eof())) {
      rs.MoveFirst();
      while (!rs.Eof()) {
        ++filasPrecargadas;
        const QString clave = ClaveConfigForm(util::TextoCampo(rs.Fields(QStringLiteral("TIPOOBJETO"))),
                                              util::TextoCampo(rs.Fields(QStringLiteral("NOMBRE"))),
                                              util::TextoCampo(rs.Fields(QStringLiteral("DATAFIELD"))),
                                              util::TextoCampo(rs.Fields(QStringLiteral("PROPIEDAD"))));
        mapa_[clave].append(util::TextoCampo(rs.Fields(QStringLiteral("VALOR"))));
        rs.MoveNext();
      }
    }
  } catch (const std::exception& e) {
    fallo = data::ErrorCapturado::De(e);
    db.CierraRecordset(rs);
    return false;
  }
  db.CierraRecordset(rs);
  if (leidos.ambitos > 0 && db.gCnn.Driver()) leidos.conjuntos.insert(conjunto, ConjuntoLeido{mapa_, filasPrecargadas});
  return true;
}

void Restauracion::Control(forms::ControlFormulario& control) {
  const QString clase = control.TipoObjeto();
  if (forms::EsClase(clase, forms::kTextBox)) {
    Empieza(control, QStringLiteral("Text"));
    dataField = control.DataField();
    // A box that hides what is typed never takes a stored text.
    if (control.OcultaTexto()) return;
    if (const QString* v = Valor(control.Nombre())) control.SetText(v->trimmed());
  } else if (forms::EsClase(clase, forms::kCheckBox)) {
    Empieza(control, QStringLiteral("Value"));
    const std::optional<int> indice = control.Indice();
    dataField = indice ? QString::number(*indice) : control.DataField();
    if (const QString* v = Valor(control.Nombre())) control.SetValue(vb::Variant(vb::CInt(vb::Variant(*v))));
  } else if (forms::EsClase(clase, forms::kOptionButton)) {
    Empieza(control, QStringLiteral("Value"));
    const std::optional<int> indice = control.Indice();
    dataField = indice ? QString::number(*indice) : control.Nombre();
    if (const QString* v = Valor(control.Nombre())) control.SetValue(vb::Variant(vb::CBool(vb::Variant(v->trimmed()))));
  } else if (forms::EsClase(clase, forms::kComboBox)) {
    Empieza(control, QStringLiteral("ListIndex"));
    dataField = control.DataField();
    if (control.Nombre().trimmed().compare(QLatin1String("CboPlantilla"), Qt::CaseInsensitive) == 0) return;
    if (const QString* v = Valor(control.Nombre())) {
      const int indice = vb::CInt(vb::Variant(*v));
      if (indice > 0) control.SetListIndex(indice);
    }
  } else if (forms::EsClase(clase, forms::kListView)) {
    VistaLista(control);
  } else if (forms::EsClase(clase, forms::kTQDBGrid)) {
    Grilla(control);
  }
}

// List views: each header's width and place, found under the header's text as the storing pass
// writes them. The data field ends as the last header's text, as it does in the storing pass.
void Restauracion::VistaLista(forms::ControlFormulario& control) {
  Empieza(control, kColWidth);
  const int columnas = control.ColumnHeaders();
  if (control.CheckBoxes()) {
    if (columnas > 0) dataField = control.ColumnHeaderText(columnas - 1);
    return;
  }
  for (int i = 0; i < columnas; ++i) {
    dataField = control.ColumnHeaderText(i);
    if (const QString* v = Valor(control.Nombre())) control.SetColumnHeaderWidth(i, vb::CLng(vb::Variant(*v)));
  }
  propiedad = QStringLiteral("ColPosition");
  std::vector<std::pair<int, int>> lugares;  // (place, header)
  for (int i = 0; i < columnas; ++i) {
    dataField = control.ColumnHeaderText(i);
    if (const QString* v = Valor(control.Nombre())) lugares.emplace_back(vb::CLng(vb::Variant(*v)), i);
  }
  // Placed from the first place on, each header moved to its place leaves the ones already
  // placed where they are.
  std::stable_sort(lugares.begin(), lugares.end());
  for (const auto& [lugar, columna] : lugares) control.SetColumnHeaderPosition(columna, lugar);
}

void Restauracion::Grilla(forms::ControlFormulario& control) {
  dataField.clear();
  Empieza(control, QStringLiteral("PageSize"));
  forms::GrillaPaginada& grilla = control.Paginada();
  if (const QString* v = Valor(control.Nombre())) grilla.SetPageSize(v->trimmed());
  propiedad = QStringLiteral("CamposSel");
  if (const QString* v = Valor(control.Nombre())) grilla.SetCamposSel(v->trimmed());
  propiedad = kColWidth;
  if (const QStringList* anchos = Busca(control.Nombre())) {
    ui::FlexGrid& interna = grilla.MsFlexGrid();
    for (int c = 0; c < anchos->size(); ++c) {
      ui::DoEvents();
      interna.SetColWidth(c, vb::CLng(vb::Variant(anchos->at(c))));
    }
    interna.SetColWidth(static_cast<int>(anchos->size()) - 1, 0);
  }
}

void Restauracion::Ventana() {
  tipo = ventana_.Nombre();
  nombre = ventana_.Nombre();
  const auto twips = [](const QString& v) { return static_cast<int>(vb::CLng(vb::Variant(v))); };
  propiedad = QStringLiteral("Top");
  if (const QString* v = ValorVentana()) ventana_.SetTop(twips(*v));
  propiedad = QStringLiteral("Left");
  if (const QString* v = ValorVentana()) ventana_.SetLeft(twips(*v));
  const int borde = ventana_.BorderStyle();
  if (borde != forms::vbFixedSingle && borde != forms::vbFixedDialog && borde != forms::vbFixedToolWindow) {
    propiedad = QStringLiteral("Width");
    if (const QString* v = ValorVentana()) ventana_.SetWidth(twips(*v));
    propiedad = QStringLiteral("Height");
    if (const QString* v = ValorVentana()) ventana_.SetHeight(twips(*v));
  }
  const int anchoPantalla = ventana_.AnchoPantalla();
  const int altoPantalla = ventana_.AltoPantalla();
  if (ventana_.Left() < 0) ventana_.SetLeft(0);
  if (ventana_.Left() > anchoPantalla) ventana_.SetLeft(0);
  if (ventana_.Top() < 0) ventana_.SetTop(0);
  if (ventana_.Top() > altoPantalla) ventana_.SetTop(0);
  if (ventana_.Width() > anchoPantalla) ventana_.SetWidth(anchoPantalla);
  if (ventana_.Width() < kMinimoVentana) ventana_.SetWidth(kMinimoVentana);
  if (ventana_.Height() < kMinimoVentana) ventana_.SetHeight(kMinimoVentana);
}

QString Cuentas(const Restauracion& r) {
  return QStringLiteral(" Controles=") + Numero(r.controles) + QStringLiteral(" Consultas=") + Numero(r.consultas) +
         QStringLiteral(" Valores=") + Numero(r.valores) + QStringLiteral(" Errores=") + Numero(r.errores);
}

QString Falla(const data::ErrorCapturado& e) {
  return QStringLiteral("Err=") + Numero(e.numero) + QLatin1Char(' ') + e.descripcion;
}

}  // namespace

LecturaUnicaUltimosValores::LecturaUnicaUltimosValores() { ++LeidosActuales().ambitos; }

LecturaUnicaUltimosValores::~LecturaUnicaUltimosValores() {
  Leidos& leidos = LeidosActuales();
  if (--leidos.ambitos == 0) leidos.conjuntos.clear();
}

void OlvidaUltimosValoresLeidos() { LeidosActuales().conjuntos.clear(); }

void RecuperaColorDB(forms::VentanaFormulario&, const QString&) {}

void RecuperaUltimosValoresDB(forms::VentanaFormulario& Ventana, const QString& OtrosParametros,
                              const QString& OnlyObjectName) {
  const float inicio = Reloj();
  Restauracion r(Ventana, OnlyObjectName);
  QString nombreVentana;
  try {
    nombreVentana = Ventana.Nombre();
    Registra(QStringLiteral("inicio"), inicio,
             QStringLiteral("Form=") + nombreVentana + QStringLiteral(" OtrosParametros=") + OtrosParametros +
                 QStringLiteral(" OnlyObjectName=") + OnlyObjectName);

    const float inicioColor = Reloj();
    RecuperaColorDB(Ventana, OtrosParametros);
    Registra(QStringLiteral("despues RecuperaColorDB"), inicioColor, QStringLiteral("Form=") + nombreVentana);

    const QString formulario = FormularioConfig(nombreVentana, OtrosParametros);
    const QString usuario = UsuarioConfig(OtrosParametros);
    data::ErrorCapturado fallo;
    if (!r.Precarga(formulario, usuario, fallo)) {
      // The set could not be read: nothing is changed.
      ++r.errores;
      Registra(QStringLiteral("error control"), inicio,
               Falla(fallo) + QStringLiteral(" Control= Propiedad="));
      return;
    }

    for (forms::ControlFormulario* control : Ventana.Controles()) {
      ++r.controles;
      try {
        r.Control(*control);
      } catch (const std::exception& e) {
        ++r.errores;
        Registra(QStringLiteral("error control"), inicio,
                 Falla(data::ErrorCapturado::De(e)) + QStringLiteral(" Control=") + r.nombre +
                     QStringLiteral(" Propiedad=") + r.propiedad);
      }
    }

    if (OtrosParametros.isEmpty()) r.Ventana();

    Registra(QStringLiteral("fin"), inicio,
             QStringLiteral("Form=") + nombreVentana + Cuentas(r) + QStringLiteral(" FilasPrecargadas=") +
                 Numero(r.filasPrecargadas));
  } catch (const std::exception& e) {
    Registra(QStringLiteral("error final"), inicio,
             Falla(data::ErrorCapturado::De(e)) + QStringLiteral(" Form=") + nombreVentana + Cuentas(r));
  }
}

}  // namespace ModGlobal
