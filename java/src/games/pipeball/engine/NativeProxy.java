package games.pipeball.engine;

import java.lang.ref.Cleaner;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/**
 * Implements a Java interface with a native handler: every interface method calls back into the
 * engine with its name. The handler is released when the proxy is collected.
 */
public final class NativeProxy implements InvocationHandler {
    private static final Cleaner CLEANER = Cleaner.create();

    private final int id;

    private NativeProxy(int id) {
        this.id = id;
    }

    public static Object create(String interfaceName, int id) throws ClassNotFoundException {
        ClassLoader loader = NativeProxy.class.getClassLoader();
        Class<?> type = Class.forName(interfaceName, true, loader);
        Object proxy = Proxy.newProxyInstance(loader, new Class<?>[] {type}, new NativeProxy(id));
        CLEANER.register(proxy, new Release(id));
        return proxy;
    }

    /** Releases the native handler once its proxy has been collected. */
    private static final class Release implements Runnable {
        private final int id;

        Release(int id) {
            this.id = id;
        }

        @Override
        public void run() {
            NativeBridge.releaseCallback(id);
        }
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        if (method.getDeclaringClass() == Object.class) {
            switch (method.getName()) {
                case "equals":
                    return proxy == args[0];
                case "hashCode":
                    return System.identityHashCode(proxy);
                default:
                    return "NativeProxy#" + id;
            }
        }
        NativeBridge.invokeCallback(id, method.getName());
        return null;
    }
}
