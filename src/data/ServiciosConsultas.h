#pragma once
// The settings of the generic lookup engine (Lib_ClsCons3) that the session start-up prepares
// before any window opens a lookup, and the creation of its definitions file. The lookup
// subsystem, built above this layer, installs its own implementation in ServiciosDatos; the
// basic one keeps the settings and creates no file.
#include <QString>

namespace data {

class ServiciosConsultas {
 public:
  virtual ~ServiciosConsultas();

  // Lib_ClsCons3.gConnString: the connection text of the lookups.
  QString gConnString;
  // Lib_ClsCons3.gUsarMascarasConsultas: take the lookup definitions from the file.
  bool gUsarMascarasConsultas = false;
  // Lib_ClsCons3.gRutaMascaraConsultas: path of the definitions file ("consultas.tqx").
  QString gRutaMascaraConsultas;

  // ModGlobal.CreaMascaraConsultas: writes the standard lookups to gRutaMascaraConsultas.
  virtual void CreaMascaraConsultas();
};

}  // namespace data
