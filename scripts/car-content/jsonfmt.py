# Compact, readable JSON for content documents: short lists and objects stay on one line.
import json
def fmt(v, ind=0):
    sp = '  ' * ind
    if isinstance(v, float):
        return json.dumps(round(v, 3))
    if isinstance(v, list):
        if all(not isinstance(x, (dict, list)) for x in v) or all(isinstance(x, list) and all(not isinstance(y,(dict,list)) for y in x) for x in v):
            s = '[' + ', '.join(fmt(x, 0) for x in v) + ']'
            if len(s) + len(sp) < 110: return s
        return '[\n' + ',\n'.join('  ' * (ind + 1) + fmt(x, ind + 1) for x in v) + '\n' + sp + ']'
    if isinstance(v, dict):
        s = '{ ' + ', '.join(json.dumps(k) + ': ' + fmt(x, 0) for k, x in v.items()) + ' }'
        if len(s) + len(sp) < 110 and '\n' not in s: return s
        return '{\n' + ',\n'.join('  ' * (ind + 1) + json.dumps(k) + ': ' + fmt(x, ind + 1) for k, x in v.items()) + '\n' + sp + '}'
    return json.dumps(v)
