-- Catalogues of the articles: rubros and article types, each a code and its description.
CREATE TABLE V_ta_Rubros (
  IdRubro     VARCHAR(4)  NOT NULL,
  Descripcion VARCHAR(50) NULL,
  CONSTRAINT PK_V_ta_Rubros PRIMARY KEY (IdRubro)
);

CREATE TABLE V_ta_TipoArticulo (
  IdTipo      VARCHAR(4)  NOT NULL,
  Descripcion VARCHAR(50) NULL,
  CONSTRAINT PK_V_ta_TipoArticulo PRIMARY KEY (IdTipo)
);
