-- A task that asks for its extra data (technician, estimated dates, formatted notes) when the
-- operator enters it on a sales voucher of a company whose "DatosAdicionalesTareasVentas" is "SI".
INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, Exento, MODIFICAVALOR, PRECIO, ValorHora, ValorHora2, ValorHora3, Costo,
                         CuentaContable, TasaIVA, descripcionadicional, HorasEstimadas, pidedatosadic, HABILITARPARA)
  VALUES ('4050', 'SERVICE DE EQUIPO EN DOMICILIO', 0, 1, 15000, 15000, 14000, 13000, 9000, '4.1.01', 21, NULL, 60, 1, 'V');
