#include "common/forms/ParametrosForm.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <exception>
#include <optional>

#include "common/sql/Formatos.h"
#include "platform/util/Rutas.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Ini.h"
#include "platform/vb/Strings.h"

namespace ModGlobal {

namespace {

const QString kTop = QStringLiteral("Top");
const QString kLeft = QStringLiteral("Left");
const QString kWidth = QStringLiteral("Width");
const QString kHeight = QStringLiteral("Height");

bool EsClaseGuardada(const QString& clase) {
  return forms::EsClase(clase, forms::kTextBox) || forms::EsClase(clase, forms::kCheckBox) ||
         forms::EsClase(clase, forms::kOptionButton) || forms::EsClase(clase, forms::kComboBox);
}

// Whether the control takes part in the file: one of the four kinds, and no password box.
bool SeGuarda(const forms::ControlFormulario& control) {
  const QString clase = control.TipoObjeto();
  if (!EsClaseGuardada(clase)) return false;
  return !(forms::EsClase(clase, forms::kTextBox) && control.OcultaTexto());
}

QString ClaveControl(const forms::ControlFormulario& control) {
  const std::optional<int> indice = control.Indice();
  if (!indice) return control.Nombre();
  return vb::RTrim(control.Nombre()) + QString::number(*indice);
}

QString ValorDe(const forms::ControlFormulario& control) {
  const QString clase = control.TipoObjeto();
  if (forms::EsClase(clase, forms::kTextBox)) return control.Text();
  if (forms::EsClase(clase, forms::kComboBox)) return QString::number(control.ListIndex());
  return vb::CStr(control.Value());
}

void Aplica(forms::ControlFormulario& control, const QString& valor) {
  const QString clase = control.TipoObjeto();
  if (forms::EsClase(clase, forms::kTextBox)) {
    control.SetText(valor.trimmed());
  } else if (forms::EsClase(clase, forms::kCheckBox)) {
    control.SetValue(vb::Variant(vb::CInt(vb::Variant(valor))));
  } else if (forms::EsClase(clase, forms::kOptionButton)) {
    control.SetValue(vb::Variant(ValorBooleano(valor.trimmed(), true)));
  } else if (forms::EsClase(clase, forms::kComboBox)) {
    control.SetListIndex(vb::CInt(vb::Variant(valor)));
  }
}

// The value of the first record whose key is `clave` (both trimmed, letter case ignored).
std::optional<QString> Busca(const std::vector<RegistroPRM>& registros, const QString& clave) {
  const QString buscada = clave.trimmed();
  for (const RegistroPRM& r : registros) {
    if (r.Nombre.trimmed().compare(buscada, Qt::CaseInsensitive) == 0) return r.Valor;
  }
  return std::nullopt;
}

int Twips(const QString& valor) { return static_cast<int>(vb::CLng(vb::Variant(valor))); }

}  // namespace

QByteArray BytesRegistroPRM(const RegistroPRM& registro) {
  QByteArray bytes = vb::ToWindows1252(registro.Nombre.leftJustified(kLargoNombrePRM, QLatin1Char(' '), true));
  bytes += vb::ToWindows1252(registro.Valor.leftJustified(kLargoValorPRM, QLatin1Char(' '), true));
  bytes += "\r\n";
  return bytes;
}

std::vector<RegistroPRM> LeeRegistrosPRM(const QByteArray& contenido) {
  std::vector<RegistroPRM> registros;
  const qsizetype cantidad = contenido.size() / kLargoRegistroPRM;
  registros.reserve(static_cast<size_t>(cantidad));
  for (qsizetype i = 0; i < cantidad; ++i) {
    const qsizetype inicio = i * kLargoRegistroPRM;
    registros.push_back({vb::FromWindows1252(contenido.mid(inicio, kLargoNombrePRM)),
                         vb::FromWindows1252(contenido.mid(inicio + kLargoNombrePRM, kLargoValorPRM))});
  }
  return registros;
}

QString RutaParametrosForm(const QString& NombreVentana, const QString& Sufijo) {
  return util::CarpetaConBarra(util::CarpetaTemporal()) + NombreVentana + Sufijo + QStringLiteral(".PRM");
}

void GuardaParametrosForm(forms::VentanaFormulario& Ventana, const QString& Sufijo) {
  try {
    const QString ruta = vb::ResolvePathIgnoringCase(RutaParametrosForm(Ventana.Nombre(), Sufijo));
    QByteArray contenido;
    try {
      for (forms::ControlFormulario* control : Ventana.Controles()) {
        if (!SeGuarda(*control)) continue;
        contenido += BytesRegistroPRM({ClaveControl(*control), ValorDe(*control)});
      }
      if (Sufijo.isEmpty()) {
        contenido += BytesRegistroPRM({kTop, QString::number(Ventana.Top())});
        contenido += BytesRegistroPRM({kLeft, QString::number(Ventana.Left())});
        contenido += BytesRegistroPRM({kWidth, QString::number(Ventana.Width())});
        contenido += BytesRegistroPRM({kHeight, QString::number(Ventana.Height())});
      }
    } catch (const std::exception&) {
      // The records gathered before the failure are what the file keeps.
    }
    // The file is replaced whole: a write that fails leaves the previous file as it was.
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly)) return;
    archivo.write(contenido);
    archivo.commit();
  } catch (const std::exception&) {
    // The parameter file is a convenience of the workstation: a window whose values cannot be saved still
    // closes, and nothing is reported.
  }
}

void RecuperaParametrosForm(forms::VentanaFormulario& Ventana, const QString& Sufijo, const QString& Control) {
  try {
    const QString ruta = vb::ResolvePathIgnoringCase(RutaParametrosForm(Ventana.Nombre(), Sufijo));
    QFile archivo(ruta);
    // A missing file is created empty.
    if (!archivo.open(QIODevice::ReadWrite)) return;
    const std::vector<RegistroPRM> registros = LeeRegistrosPRM(archivo.readAll());
    archivo.close();

    for (forms::ControlFormulario* control : Ventana.Controles()) {
      if (!SeGuarda(*control)) continue;
      const QString clave = ClaveControl(*control);
      const std::optional<QString> valor = Busca(registros, clave);
      if (!valor) continue;
      if (!Control.isEmpty() && Control.compare(clave, Qt::CaseInsensitive) != 0) continue;
      Aplica(*control, *valor);
    }

    if (!Sufijo.isEmpty()) return;
    if (const auto v = Busca(registros, kTop)) Ventana.SetTop(Twips(*v));
    if (const auto v = Busca(registros, kLeft)) Ventana.SetLeft(Twips(*v));
    if (Ventana.BorderStyle() != forms::vbFixedDialog) {
      if (const auto v = Busca(registros, kWidth)) Ventana.SetWidth(Twips(*v));
      if (const auto v = Busca(registros, kHeight)) Ventana.SetHeight(Twips(*v));
    }
    const int anchoPantalla = Ventana.AnchoPantalla();
    const int altoPantalla = Ventana.AltoPantalla();
    if (Ventana.Left() < 0 || Ventana.Left() > anchoPantalla) Ventana.SetLeft(0);
    if (Ventana.Top() < 0 || Ventana.Top() > altoPantalla) Ventana.SetTop(0);
    if (Ventana.Width() > anchoPantalla) Ventana.SetWidth(anchoPantalla);
    if (Ventana.Height() > altoPantalla) Ventana.SetHeight(altoPantalla);
  } catch (const std::exception&) {
    // The first value a control refuses ends the restore; nothing is reported.
  }
}

}  // namespace ModGlobal
