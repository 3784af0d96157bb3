// placeholder until the browser canvas lands
export class Surface {
  constructor(core, canvas) { this.core = core; this.canvas = canvas; }
  begin() {}
  end() {}
}
